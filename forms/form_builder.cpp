/*
 * Turns a description's records into live widgets in one pass. The first record sets up the
 * window; each later one is placed relative to its parent, gets a widget inside the parent's
 * widget and a control object stored under the record's index. Stacking, tab order and the first
 * focus are settled after the pass, when the widgets exist. The form and its click connections
 * keep pointers to the form class and its handlers, so both must outlive the form.
 */
#include "forms/form_builder.h"

#include "forms/cp1251.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/frame_widget.h"
#include "forms/image_widget.h"
#include "forms/label_widget.h"
#include "forms/push_button_widget.h"
#include "forms/twips.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <map>

namespace forms {
namespace {

// The length is passed explicitly, so the text does not depend on a terminating zero.
QString toQString(const Text& text) {
    const std::u16string utf16 = decodeCp1251(text.bytes);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

QColor toQColor(Colour colour) {
    return QColor(colour.red(), colour.green(), colour.blue());
}

// An absent colour stays absent, which leaves the choice of a default to the widget: FormWindow
// then paints the palette's window colour.
std::optional<QColor> toQColor(const std::optional<Colour>& colour) {
    return colour ? std::optional<QColor>(toQColor(*colour)) : std::nullopt;
}

// Stored sizes are whole pixels at 96 dots per inch; a pixel size keeps them exact.
QFont toQFont(const Font& font) {
    QFont result(QString::fromLatin1(font.face.data(), static_cast<qsizetype>(font.face.size())));
    // A stored size of 82500 is 8.25 points, and 8.25 * 96 / 72 gives 11 pixels. The lower bound
    // of 1 is there because Qt rejects a pixel size of zero or less.
    const double points = double(font.size) / format::kFontSizeUnitsPerPoint;
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    // Qt accepts weights from 1 to 1000, so a stored 0 becomes 1.
    result.setWeight(static_cast<QFont::Weight>(std::clamp<int>(font.weight, 1, 1000)));
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    return result;
}

Qt::Alignment toAlignment(std::optional<std::uint8_t> alignment) {
    // An absent alignment counts as 0 and, like an unlisted value, means left.
    switch (alignment.value_or(0)) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

/// Where each control stands, in twips from the client area's corner and in pixels.
struct Placement {
    // Twips are kept beside the pixels so that a nested control adds its offset to the exact
    // position of its parent, not to a rounded one.
    std::int64_t leftTwips = 0;
    std::int64_t topTwips = 0;
    QRect pixels; ///< in the window's client coordinates
};

// Converts the edges, not the width and height, and takes the pixel size as their difference. With
// a parent at 100 twips, a child at 50 with width 30 has its edges at 150 and 180. A neighbour
// that starts at 180 gets the same pixel edge, so no gap or overlap appears between them.
Placement place(const Placement& parent, const std::optional<Rect>& rect) {
    const Rect r = rect.value_or(Rect{});
    Placement placement;
    placement.leftTwips = parent.leftTwips + r.left;
    placement.topTwips = parent.topTwips + r.top;
    const int left = pixelEdge(placement.leftTwips);
    const int top = pixelEdge(placement.topTwips);
    const int right = pixelEdge(placement.leftTwips + r.width);
    const int bottom = pixelEdge(placement.topTwips + r.height);
    placement.pixels = QRect(left, top, right - left, bottom - top);
    return placement;
}

// Returns a pointer into the class's own handler array, or null; the click connections keep this
// pointer for as long as the widget lives.
const EventHandler* findHandler(const FormClass& formClass, const std::string& name) {
    const auto found =
        std::find_if(formClass.handlers.begin(), formClass.handlers.end(),
                     [&name](const EventHandler& handler) { return handler.name == name; });
    return found == formClass.handlers.end() ? nullptr : &*found;
}

void applyForm(FormWindow& window, const FormProperties& p) {
    if (p.caption)
        window.setWindowTitle(toQString(*p.caption));
    window.setBackColour(toQColor(p.backColor));

    // With CustomizeWindowHint Qt adds no title bar buttons by itself, so each one wanted must be
    // named.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A button property missing from the description counts as true.
    if (p.maxButton.value_or(true))
        flags |= Qt::WindowMaximizeButtonHint;
    if (p.minButton.value_or(true))
        flags |= Qt::WindowMinimizeButtonHint;
    // Border styles: 0 none, 2 and 5 sizable; the others are fixed.
    const std::uint8_t border = p.borderStyle.value_or(2);
    // Assigned rather than added, which drops the title bar and the buttons collected above.
    if (border == 0)
        flags = Qt::Window | Qt::FramelessWindowHint;
    const bool sizable = border == 2 || border == 5;
    if (!sizable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    // setWindowFlags hides a visible window, so this belongs before the form is shown.
    window.setWindowFlags(flags);

    const ClientRect client = p.clientRect.value_or(ClientRect{});
    // Client sizes, as both calls below expect: the frame comes on top of them.
    const QSize size(pixelEdge(client.width), pixelEdge(client.height));
    if (sizable)
        window.resize(size);
    else
        window.setFixedSize(size);
}

void applyLabel(LabelWidget& label, const LabelProperties& p) {
    if (p.caption)
        label.setCaption(toQString(*p.caption));
    label.setColours(toQColor(p.backColor), toQColor(p.foreColor));
    // Only a stored 1 draws a border; an absent style counts as 0.
    label.setBordered(p.borderStyle.value_or(0) == 1);
    label.setAlignment(toAlignment(p.alignment));
    if (p.font)
        label.setFont(toQFont(*p.font));
}

void applyButton(PushButtonWidget& button, const CommandButtonProperties& p) {
    if (p.caption)
        button.setText(toQString(*p.caption));
    if (p.font)
        button.setFont(toQFont(*p.font));
}

void applyImage(ImageWidget& image, const ImageProperties& p) {
    image.setPicture(p.picture);
    image.setStretch(p.stretch.value_or(false));
    image.setBordered(p.borderStyle.value_or(0) == 1);
}

// The member test is made at compile time for each alternative of the variant, so a properties
// struct without a `rect` gives nullopt instead of failing to compile.
std::optional<Rect> rectOf(const Properties& properties) {
    return std::visit(
        [](const auto& p) -> std::optional<Rect> {
            if constexpr (requires { p.rect; })
                return p.rect;
            else
                return std::nullopt;
        },
        properties);
}

std::optional<std::uint16_t> tabIndexOf(const Properties& properties) {
    return std::visit(
        [](const auto& p) -> std::optional<std::uint16_t> {
            if constexpr (requires { p.tabIndex; })
                return p.tabIndex;
            else
                return std::nullopt;
        },
        properties);
}

} // namespace

void FormBuilder::build(Form& form, const Description& description, const FormClass& formClass) {
    // There must be at least one record, and the first must hold FormProperties, or std::get below
    // throws.
    const ControlRecord& formRecord = description.records.front();
    form.m_class = &formClass;
    form.m_name = std::string(formRecord.name);
    form.m_interface = Interface{form.m_name, description.interfaceId};
    form.m_window = std::make_unique<FormWindow>();
    FormWindow& window = *form.m_window;
    window.setObjectName(QString::fromLatin1(formRecord.name.data(),
                                             static_cast<qsizetype>(formRecord.name.size())));
    applyForm(window, std::get<FormProperties>(formRecord.properties));

    // Entry 0 keeps its zero values: the window's client corner is the origin for all positions.
    std::vector<Placement> placements(description.records.size());
    std::vector<QWidget*> widgets(description.records.size(), nullptr);
    widgets[0] = &window;
    form.m_controls.resize(description.records.size());
    std::multimap<std::uint16_t, QWidget*> focusOrder;

    // Parents come before their children, so the parent's widget and placement are already filled
    // in here.
    for (std::size_t i = 1; i < description.records.size(); ++i) {
        const ControlRecord& record = description.records[i];
        QWidget* parent = widgets[record.parent];
        placements[i] = place(placements[record.parent], rectOf(record.properties));
        // Each class has its widget and the one function that sets its stored properties.
        QWidget* widget = nullptr;
        std::unique_ptr<Control> control;
        const std::string name(record.name);
        switch (record.classCode) {
        case format::ClassCode::Label: {
            auto* label = new LabelWidget(parent);
            applyLabel(*label, std::get<LabelProperties>(record.properties));
            // The handler is looked up once, at build time; without one, no connection is made and
            // a click does nothing. The widget is also the connection's context, so the connection
            // ends with it.
            if (const EventHandler* click = findHandler(formClass, name + "_Click"))
                QObject::connect(label, &LabelWidget::clicked, label,
                                 [&form, click] { form.deliver(*click); });
            control = std::make_unique<Label>(record, label);
            widget = label;
            break;
        }
        case format::ClassCode::CommandButton: {
            auto* button = new PushButtonWidget(parent);
            applyButton(*button, std::get<CommandButtonProperties>(record.properties));
            if (const EventHandler* click = findHandler(formClass, name + "_Click"))
                QObject::connect(button, &QPushButton::clicked, button,
                                 [&form, click] { form.deliver(*click); });
            // The multimap sorts by tab index and keeps record order among equal ones. A button
            // without a stored index is left out of the chain set below.
            if (const auto tab = tabIndexOf(record.properties))
                focusOrder.emplace(*tab, button);
            control = std::make_unique<Control>(record, button);
            widget = button;
            break;
        }
        case format::ClassCode::Frame:
            widget = new FrameWidget(parent);
            control = std::make_unique<Control>(record, widget);
            break;
        case format::ClassCode::Image: {
            auto* image = new ImageWidget(parent);
            applyImage(*image, std::get<ImageProperties>(record.properties));
            control = std::make_unique<Image>(record, image);
            widget = image;
            break;
        }
        case format::ClassCode::Form:
            continue; // the reader allows the form's class only at the top
        }
        widget->setObjectName(QString::fromStdString(name));
        const QRect& pixels = placements[i].pixels;
        // Qt places a child relative to its parent widget, while placements are relative to the
        // window. A control at pixel 25 inside a frame at 10 is set at 15.
        widget->setGeometry(pixels.translated(-placements[record.parent].pixels.topLeft()));
        widgets[i] = widget;
        // The slot number is the id that Form::control looks up, so ids must follow record order.
        form.m_controls[i] = std::move(control);
    }

    // Among siblings an earlier record lies above a later one, for drawing and for clicks.
    for (std::size_t i = 1; i < widgets.size(); ++i)
        if (widgets[i])
            widgets[i]->lower();

    // One focus order over the window; only controls that take the focus are in the chain.
    QWidget* previous = nullptr;
    // Links each widget to the one before it: indexes 0, 2 and 5 give two links, 0 to 2 and 2 to
    // 5.
    for (const auto& [tabIndex, widget] : focusOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // The lowest tab index gets the first focus. The window is not shown yet; Qt remembers the
    // choice and applies it once the window becomes active.
    if (!focusOrder.empty())
        focusOrder.begin()->second->setFocus(Qt::OtherFocusReason);
}

} // namespace forms
