// Draws the greeting picture that the game uncovers piece by piece, cuts it into the six piece
// bitmaps and draws the program's icon.
//
//   draw_picture <output-dir> [--preview <file.png>]
//
// Writes piece1.bmp ... piece6.bmp, pomvarel.ico and the larger icons pomvarel-48.png and
// pomvarel-128.png into <output-dir>; the preview shows the whole picture beside the six pieces
// stretched to their cells as the window shows them.

#include "tools/bmp_writer.h"
#include "tools/ico_writer.h"
#include "tools/icon_drawing.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <span>
#include <vector>

namespace {

// The pieces are cut straight out of one canvas. Their stored sizes are uneven: the left pieces
// are 243, 244 and 243 wide, and the left column's rows are one or two pixels shorter than the
// right column's. Each piece starts where its left and upper neighbours end, so every pair of
// neighbours meets without a gap or an overlap; only the outer right and bottom edges stay ragged
// by up to three pixels, and the canvas is drawn large enough (502 x 502) for the widest row and
// the tallest column. Every piece is stretched to the same 250 x 167 cell, so a seam that moves
// by a pixel between rows would show only as that pixel; nothing important crosses a seam.
struct PieceCut {
    // Counts from 1 and does two jobs: it names the output file and gives the piece's cell in the
    // preview grid.
    int slot;
    int x;
    int y;
    int width;
    int height;
};

// The x and y values are sums of neighbouring sizes, so they must change together: piece 4 starts
// at y = 160 because piece 2 is 160 high, and piece 6 at 160 + 170 = 330.
constexpr std::array<PieceCut, 6> kPieces{{
    {1, 0, 0, 243, 159},
    {2, 243, 0, 257, 160},
    {3, 0, 159, 244, 169},
    {4, 244, 160, 258, 170},
    {5, 0, 328, 243, 171},
    {6, 243, 330, 257, 172},
}};

// Piece 4 ends at 244 + 258 = 502 and piece 6 at 330 + 172 = 502. A smaller canvas would leave
// those pieces with pixels from outside the picture.
constexpr int kCanvasWidth = 502;
constexpr int kCanvasHeight = 502;
constexpr int kCellWidth = 250;
constexpr int kCellHeight = 167;

// The greeting's two halves meet at the first column's cut, with the word gap on it.
constexpr qreal kGreetingSeam = 243.5;
constexpr qreal kGreetingBaseline = 104;

// Where things stand, so that the helpers agree.
constexpr QPointF kTreeTop{178, 176}; // the star's centre
// Has to equal the x of kTreeTop, since tiers, garland and balls hang on this value while the star
// uses the point.
constexpr qreal kTreeCentreX = 178;
// Sets the lower end of the sky's gradient and the height of the icon's snow patch. The snow in
// the picture does not follow it: its outline is written in numbers of its own.
constexpr qreal kGroundY = 452;
constexpr QPointF kMoon{458, 60};
constexpr qreal kSnowmanX = 402;

/// A small linear congruential generator: the picture must come out the same on every run.
class Lcg {
public:
    // The seed settles the whole sequence. Each drawing step that scatters things makes its own
    // generator, so a change in one step leaves the scatter of the others as it was.
    explicit Lcg(std::uint32_t seed)
        : m_state(seed) {}
    /// A number in [0, 1).
    qreal next() {
        // Unsigned arithmetic wraps at 2^32, which is well defined and serves as the generator's
        // modulus.
        m_state = m_state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat after short periods.
        // The largest result is (2^24 - 1) / 2^24, so 1 itself is never returned.
        return static_cast<qreal>(m_state >> 8) / static_cast<qreal>(1u << 24);
    }
    // Takes exactly one number from the sequence. The bounds may be negative, and high is excluded
    // but for rounding.
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }

private:
    std::uint32_t m_state;
};

// Works on its own copy and replaces the alpha, from 0 to 1, rather than multiplying it. The
// caller's colour stays unchanged.
QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// Fades from the given alpha at the centre to 45 percent of it at 0.4 of the radius and to nothing
// at the rim, so no edge shows. It leaves the pen off and the glow as brush, so callers set their
// own brush afterwards.
void softGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, qreal alpha) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, withAlpha(colour, alpha));
    glow.setColorAt(0.4, withAlpha(colour, alpha * 0.45));
    glow.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// Walks round the centre in 2 * points equal steps, switching between the outer and inner radius.
// Five points give ten corners 36 degrees apart. As y grows downwards, the start at -pi / 2 puts
// the first tip straight up.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal turn = 0) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

// --- sky ------------------------------------------------------------------------------------

void drawSky(QPainter& p) {
    // The stops are shares of the 452 pixels down to the ground line: 0.45 lies near y = 203 and
    // 0.8 near y = 362. Below the last stop the end colour simply continues.
    QLinearGradient sky(0, 0, 0, kGroundY);
    sky.setColorAt(0, QColor(8, 14, 46));
    sky.setColorAt(0.45, QColor(22, 38, 92));
    sky.setColorAt(0.8, QColor(44, 72, 140));
    sky.setColorAt(1, QColor(78, 108, 170));
    p.fillRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), sky);

    // A faint warm light around the tree.
    softGlow(p, QPointF(kTreeCentreX, 330), 230, QColor(255, 200, 120), 0.16);
}

void drawMoon(QPainter& p) {
    softGlow(p, kMoon, 78, QColor(255, 240, 190), 0.35);
    const qreal r = 27;
    QPainterPath disc;
    disc.addEllipse(kMoon, r, r);
    QPainterPath bite;
    // The cutting circle has a radius of 24.8 and is shifted 14.8 up and to the left, so it passes
    // the disc's rim there and leaves a crescent about 17 pixels thick at the lower right.
    bite.addEllipse(kMoon + QPointF(-13, -7), r * 0.92, r * 0.92);
    const QPainterPath crescent = disc.subtracted(bite);
    QRadialGradient face(kMoon + QPointF(10, 6), r * 1.3);
    face.setColorAt(0, QColor(255, 252, 222));
    face.setColorAt(1, QColor(250, 220, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(crescent);
}

void drawStars(QPainter& p) {
    Lcg rng(20241231);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 150; ++i) {
        const QPointF at(rng.between(0, kCanvasWidth), rng.between(0, 380));
        const qreal size = rng.between(0.5, 1.6);
        const qreal alpha = rng.between(0.45, 1.0);
        // All the random numbers for a star are drawn before the test below can drop it, so moving
        // the moon does not reshuffle the stars that follow.
        const QColor tint = rng.next() < 0.25 ? QColor(255, 236, 190) : QColor(225, 235, 255);
        // Stars are painted before the moon, and the crescent does not cover the whole disc.
        // Without this gap of 44 pixels a star could shine through the moon's dark part, whose
        // radius is 27.
        if (QLineF(at, kMoon).length() < 44) {
            continue;
        }
        p.setBrush(withAlpha(tint, alpha));
        p.drawEllipse(at, size, size);
    }
    // A few bright twinkling ones, placed by hand around the greeting and the tree.
    const std::array<QPointF, 12> bright{{{28, 26},
                                          {132, 18},
                                          {222, 36},
                                          {318, 20},
                                          {398, 36},
                                          {22, 150},
                                          {278, 146},
                                          {486, 150},
                                          {62, 230},
                                          {310, 206},
                                          {478, 236},
                                          {30, 318}}};
    for (const QPointF& at : bright) {
        softGlow(p, at, 9, QColor(255, 250, 225), 0.7);
        // Needed after softGlow, which leaves its fading gradient as the brush.
        p.setBrush(QColor(255, 255, 240));
        p.drawPath(starPath(at, 6.5, 1.1, 4));
    }
}

// --- ground -----------------------------------------------------------------------------------

void drawHills(QPainter& p) {
    // Far hills in the blue of snow at night, with a row of small firs on them.
    QPainterPath far;
    far.moveTo(0, 402);
    far.cubicTo(90, 372, 170, 392, 250, 384);
    far.cubicTo(330, 376, 420, 360, kCanvasWidth, 386);
    // The outline is carried down to the canvas's lower edge. The snow ground painted later covers
    // the lower part, so no gap can open between the two curves.
    far.lineTo(kCanvasWidth, kCanvasHeight);
    far.lineTo(0, kCanvasHeight);
    far.closeSubpath();
    QLinearGradient farFill(0, 360, 0, 440);
    farFill.setColorAt(0, QColor(128, 150, 204));
    farFill.setColorAt(1, QColor(92, 116, 178));
    p.setPen(Qt::NoPen);
    p.setBrush(farFill);
    p.drawPath(far);

    const std::array<QPointF, 9> firs{{{14, 402},
                                       {34, 398},
                                       {300, 384},
                                       {318, 386},
                                       {336, 381},
                                       {470, 380},
                                       {488, 384},
                                       {268, 388},
                                       {454, 378}}};
    p.setBrush(QColor(34, 56, 104));
    for (const QPointF& at : firs) {
        // Varies the height without a random number: x = 14 gives 22 + 5 = 27 pixels, x = 300
        // gives 22 + 3 = 25.
        const qreal h = 22 + std::fmod(at.x(), 9);
        QPainterPath fir;
        fir.moveTo(at.x(), at.y() - h);
        // The base lies two pixels below the given point, which sinks the fir into the hill
        // instead of letting it float on the outline.
        fir.lineTo(at.x() + h * 0.3, at.y() + 2);
        fir.lineTo(at.x() - h * 0.3, at.y() + 2);
        fir.closeSubpath();
        p.drawPath(fir);
    }
}

void drawSnowGround(QPainter& p) {
    QPainterPath ground;
    ground.moveTo(0, 440);
    ground.cubicTo(110, 424, 220, 462, 320, 446);
    ground.cubicTo(400, 434, 460, 430, kCanvasWidth, 440);
    ground.lineTo(kCanvasWidth, kCanvasHeight);
    ground.lineTo(0, kCanvasHeight);
    ground.closeSubpath();
    QLinearGradient fill(0, 425, 0, kCanvasHeight);
    fill.setColorAt(0, QColor(236, 243, 255));
    fill.setColorAt(0.5, QColor(214, 226, 248));
    fill.setColorAt(1, QColor(176, 194, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(ground);

    // Soft blue drifts.
    p.setBrush(QColor(160, 180, 226, 90));
    p.drawEllipse(QPointF(60, 482), 90, 12);
    p.drawEllipse(QPointF(330, 490), 120, 10);

    // Glitter on the snow.
    Lcg rng(7);
    // The snow's surface dips to about y = 450 at its lowest, so starting there keeps the glitter
    // off the hills behind.
    for (int i = 0; i < 60; ++i) {
        const QPointF at(rng.between(0, kCanvasWidth), rng.between(450, kCanvasHeight));
        p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.between(120, 255))));
        p.drawEllipse(at, 0.9, 0.9);
    }
}

// --- the fir tree -----------------------------------------------------------------------------

struct Tier {
    // Apex and bottom are canvas rows, while halfWidth is measured from kTreeCentreX.
    qreal apex;
    qreal bottom;
    qreal halfWidth;
};

// Listed from the top down. Each apex lies above the bottom of the tier before it (216 against
// 252, for instance), and this overlap is what closes the tree's outline.
constexpr std::array<Tier, 5> kTiers{{
    {196, 252, 40},
    {216, 296, 60},
    {242, 344, 80},
    {274, 392, 98},
    {308, 440, 116},
}};

// The outline of one tier: curved flanks and a rim of drooping, pointed branch tips.
QPainterPath tierPath(const Tier& t, std::vector<QPointF>* tips = nullptr) {
    const qreal cx = kTreeCentreX;
    // The trailing + 1 keeps the number odd, so one tip hangs exactly in the middle. A half width
    // of 40 gives 3 * 2 + 1 = 7 tips, 116 gives 9 * 2 + 1 = 19.
    const int count = static_cast<int>(t.halfWidth / 12) * 2 + 1;
    const auto rimY = [&](qreal x) {
        // u runs from -1 at the left edge to 1 at the right. The rim is therefore at bottom in the
        // middle and 8 pixels higher at both edges.
        const qreal u = (x - cx) / t.halfWidth;
        return t.bottom - 8 + 8 * (1 - u * u); // the front of the tier hangs lowest
    };
    const qreal left = cx - t.halfWidth;
    QPainterPath path;
    path.moveTo(cx, t.apex);
    path.quadTo(cx - t.halfWidth * 0.42, t.apex + (t.bottom - t.apex) * 0.6, left - 3,
                rimY(left) + 2);
    const qreal step = 2 * t.halfWidth / count;
    for (int i = 0; i < count; ++i) {
        const qreal x0 = left + i * step;
        const qreal x1 = x0 + step;
        const qreal mid = (x0 + x1) / 2;
        const qreal droop = (mid - cx) / t.halfWidth * 2.5; // tips lean outwards
        const QPointF tip(mid + droop, rimY(mid) + 5);
        if (tips != nullptr) {
            tips->push_back(tip);
        }
        // Two curves make one branch: down to the tip, which hangs 5 pixels below the rim, then up
        // to a notch 3 pixels above it. The next branch starts from that notch.
        path.quadTo(QPointF(x0 + step * 0.4, rimY(x0) - 1), tip);
        path.quadTo(QPointF(x1 - step * 0.4, rimY(x1) - 1), QPointF(x1, rimY(x1) - 3));
    }
    path.lineTo(cx + t.halfWidth + 3, rimY(cx + t.halfWidth) + 2);
    path.quadTo(cx + t.halfWidth * 0.42, t.apex + (t.bottom - t.apex) * 0.6, cx, t.apex);
    path.closeSubpath();
    return path;
}

void drawTrunk(QPainter& p) {
    QLinearGradient bark(kTreeCentreX - 13, 0, kTreeCentreX + 13, 0);
    bark.setColorAt(0, QColor(120, 72, 40));
    bark.setColorAt(1, QColor(66, 36, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    // Starts at y = 430, above the lowest tier's bottom at 440, so the branches painted afterwards
    // hide the trunk's upper end.
    p.drawRect(QRectF(kTreeCentreX - 13, 430, 26, 30));
}

void drawTier(QPainter& p, const Tier& t, Lcg& rng) {
    const qreal cx = kTreeCentreX;
    std::vector<QPointF> tips;
    const QPainterPath shape = tierPath(t, &tips);

    // The shadow that the tier casts on the one below.
    p.setPen(Qt::NoPen);
    // Half transparent and 6 pixels lower than the tier itself. It darkens the tier below only
    // because that one has been painted already.
    p.setBrush(QColor(4, 28, 14, 150));
    p.drawPath(shape.translated(0, 6));

    QLinearGradient needles(cx - t.halfWidth, t.apex, cx + t.halfWidth, t.bottom);
    needles.setColorAt(0, QColor(52, 142, 72));
    needles.setColorAt(0.5, QColor(26, 106, 54));
    needles.setColorAt(1, QColor(10, 62, 36));
    p.setBrush(needles);
    p.drawPath(shape);

    // Tufts of needles fanning out and down from the middle of the tier.
    p.save();
    // Keeps strokes that start near the edge from sticking out of the tier. The clip is dropped by
    // restore() before the snow is painted, as the snow may reach over the outline.
    p.setClipPath(shape);
    // Grows with the width, so wide tiers look no barer than narrow ones: a half width of 116
    // gives 255 tufts.
    const int tufts = static_cast<int>(t.halfWidth * 2.2);
    for (int i = 0; i < tufts; ++i) {
        const qreal v = rng.next();                           // 0 at the apex, 1 at the rim
        // The spread follows the tier's shape: at most a fifth of the half width at the top, the
        // full half width at the rim.
        const qreal u = rng.between(-1, 1) * (0.2 + 0.8 * v); // across the tier
        const QPointF at(cx + u * t.halfWidth, t.apex + (t.bottom - t.apex) * (0.15 + 0.85 * v));
        // pi / 2 points straight down on the screen. Tufts on the right turn up to one radian to
        // the right, those on the left the other way, and the random part breaks the pattern.
        const qreal angle = std::numbers::pi / 2 - u * 1.0 + rng.between(-0.25, 0.25);
        const qreal length = rng.between(5, 10);
        const QPointF end = at + QPointF(std::cos(angle), std::sin(angle)) * length;
        // Makes the left side the bright one with a soft border: tufts with u below -0.55 are lit
        // whatever the random part, those above 0.25 never, and those between may go either way.
        const bool lit = u + rng.between(-0.4, 0.4) < -0.15;
        const QColor stroke = lit ? QColor(104, 192, 112, 150) : QColor(8, 48, 26, 140);
        p.setPen(QPen(stroke, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, end);
    }
    p.restore();

    // Snow lying on the branch tips, more of it on the side towards the moonlight.
    p.setPen(Qt::NoPen);
    for (const QPointF& tip : tips) {
        // About three tips in ten stay bare. A bare tip uses one random number and a snowy one
        // three, so changing the share also shifts what follows in the sequence.
        if (rng.next() < 0.3) {
            continue;
        }
        const QPointF at = tip + QPointF(rng.between(-1.5, 1.5), -6);
        const qreal w = rng.between(3.8, 6.2);
        QRadialGradient snow(at + QPointF(-1.5, -1.5), w + 1);
        snow.setColorAt(0, QColor(255, 255, 255));
        snow.setColorAt(1, QColor(196, 212, 240));
        p.setBrush(snow);
        p.drawEllipse(at, w, w * 0.55);
    }
}

void drawGarland(QPainter& p) {
    // Strings of lights sagging across the tree, each hung between the flanks of a tier.
    const std::array<QColor, 4> bulbs{QColor(255, 222, 90), QColor(255, 90, 90),
                                      QColor(110, 220, 255), QColor(150, 255, 130)};
    // Counts on across all the strings, so a string continues the colour order where the one above
    // it stopped.
    int colour = 0;
    // Starts at 1: the narrow top tier gets no string of lights.
    for (std::size_t i = 1; i < kTiers.size(); ++i) {
        const Tier& t = kTiers[i];
        const qreal y0 = t.apex + (t.bottom - t.apex) * 0.42;
        const qreal reach = t.halfWidth * 0.62;
        const QPointF from(kTreeCentreX - reach, y0 - 8);
        const QPointF to(kTreeCentreX + reach, y0 + 6);
        const QPointF sag(kTreeCentreX, y0 + 20);
        QPainterPath wire;
        wire.moveTo(from);
        wire.quadTo(sag, to);
        p.setPen(QPen(QColor(20, 40, 20, 160), 1));
        // Without this the open wire would be filled as an area with the last bulb's colour.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
        const int count = 4 + static_cast<int>(i);
        // Both ends get a bulb, so there are count + 1 of them: tier 1 has 4 + 1 = 5 sections and
        // 6 bulbs, tier 4 has 8 sections and 9 bulbs.
        for (int k = 0; k <= count; ++k) {
            const QPointF at = wire.pointAtPercent(static_cast<qreal>(k) / count);
            const QColor c = bulbs[static_cast<std::size_t>(colour++) % bulbs.size()];
            softGlow(p, at, 8, c, 0.6);
            p.setPen(Qt::NoPen);
            p.setBrush(c.lighter(130));
            p.drawEllipse(at, 2.4, 2.4);
        }
    }
}

void drawBall(QPainter& p, QPointF at, qreal r, const QColor& colour) {
    // The cap and its loop.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 190, 90));
    // The cap reaches 0.6 pixels into the ball's circle. As the ball is painted over it, the two
    // meet without a gap.
    p.drawRect(QRectF(at.x() - r * 0.3, at.y() - r - 2.4, r * 0.6, 3));
    // The centre and the focal point lie up and to the left, which puts the light on the same side
    // as on the tree's needles.
    QRadialGradient shine(at + QPointF(-r * 0.35, -r * 0.4), r * 1.5,
                          at + QPointF(-r * 0.4, -r * 0.45));
    shine.setColorAt(0, colour.lighter(190));
    shine.setColorAt(0.35, colour);
    shine.setColorAt(1, colour.darker(220));
    p.setBrush(shine);
    p.drawEllipse(at, r, r);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.4), r * 0.22, r * 0.16);
}

void drawOrnaments(QPainter& p) {
    struct Ball {
        qreal dx;
        qreal y;
        qreal r;
        QColor colour;
    };
    const QColor red(226, 36, 44);
    const QColor gold(246, 190, 40);
    const QColor blue(40, 110, 232);
    const QColor violet(170, 70, 210);
    const QColor silver(200, 210, 228);
    // dx counts from the tree's axis but y is a canvas row, so a tree moved sideways takes its
    // balls along while one moved up or down does not. Sizes grow downwards with the tiers.
    const std::array<Ball, 16> balls{{
        {-14, 242, 5.5, red},
        {18, 252, 5.5, gold},
        {-34, 284, 6.5, blue},
        {24, 292, 6.5, red},
        {-2, 306, 6.5, silver},
        {-58, 334, 7, gold},
        {44, 332, 7, violet},
        {-16, 348, 7.5, red},
        {70, 372, 7.5, blue},
        {-78, 382, 7.5, violet},
        {14, 394, 8, gold},
        {-44, 400, 8, silver},
        {-96, 428, 8, red},
        {54, 424, 8, red},
        {96, 430, 8, gold},
        {-30, 440, 8, blue},
    }};
    for (const Ball& b : balls) {
        drawBall(p, QPointF(kTreeCentreX + b.dx, b.y), b.r, b.colour);
    }
}

void drawTreeStar(QPainter& p) {
    softGlow(p, kTreeTop, 46, QColor(255, 220, 110), 0.75);
    // Thin rays.
    p.setPen(QPen(QColor(255, 240, 180, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts the eight rays between the upright and level directions.
        // Even ones are 30 long, odd ones 22, and the star of radius 18 painted afterwards hides
        // where they meet.
        const qreal a = i * std::numbers::pi / 4 + std::numbers::pi / 8;
        const qreal len = i % 2 == 0 ? 30 : 22;
        p.drawLine(kTreeTop, kTreeTop + QPointF(len * std::cos(a), len * std::sin(a)));
    }
    const QPainterPath star = starPath(kTreeTop, 18, 7.5, 5);
    QRadialGradient fill(kTreeTop + QPointF(-3, -4), 20);
    fill.setColorAt(0, QColor(255, 250, 200));
    fill.setColorAt(0.5, QColor(255, 212, 60));
    fill.setColorAt(1, QColor(236, 150, 20));
    p.setPen(QPen(QColor(170, 90, 10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(star);
}

void drawTree(QPainter& p) {
    drawTrunk(p);
    // One generator serves all five tiers, so a change to the lowest tier's tufts or snow also
    // changes the tiers above it.
    Lcg rng(2025);
    // Goes from the widest tier at the bottom to the top one, so that each tier lies over the one
    // beneath and casts its shadow on it.
    for (auto it = kTiers.rbegin(); it != kTiers.rend(); ++it) {
        drawTier(p, *it, rng);
    }
    drawGarland(p);
    drawOrnaments(p);
    drawTreeStar(p);
}

// --- presents -----------------------------------------------------------------------------------

void drawPresent(QPainter& p, QRectF box, const QColor& paper, const QColor& ribbon) {
    // Sets the slant of lid and side. A box 50 wide gets a depth of 11, so its back edges lie 11
    // pixels to the right and 6.6 higher.
    const qreal depth = box.width() * 0.22;
    // Shadow on the snow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 170, 90));
    p.drawEllipse(QPointF(box.center().x() + 6, box.bottom()), box.width() * 0.62, 5);

    QPolygonF lid{box.topLeft(), box.topLeft() + QPointF(depth, -depth * 0.6),
                  box.topRight() + QPointF(depth, -depth * 0.6), box.topRight()};
    QPolygonF side{box.topRight(), box.topRight() + QPointF(depth, -depth * 0.6),
                   box.bottomRight() + QPointF(depth, -depth * 0.6), box.bottomRight()};
    // Three shades of one paper make the solid: the lid lighter, the side darker, the front
    // between them. This again puts the light at the upper left.
    p.setBrush(paper.lighter(125));
    p.drawPolygon(lid);
    p.setBrush(paper.darker(150));
    p.drawPolygon(side);
    QLinearGradient front(box.topLeft(), box.bottomLeft());
    front.setColorAt(0, paper);
    front.setColorAt(1, paper.darker(125));
    p.setBrush(front);
    p.drawRect(box);

    // The ribbon across the front and over the lid.
    const qreal band = box.width() * 0.14;
    p.setBrush(ribbon);
    p.drawRect(QRectF(box.center().x() - band / 2, box.top(), band, box.height()));
    QPolygonF lidBand{QPointF(box.center().x() - band / 2, box.top()),
                      QPointF(box.center().x() - band / 2 + depth, box.top() - depth * 0.6),
                      QPointF(box.center().x() + band / 2 + depth, box.top() - depth * 0.6),
                      QPointF(box.center().x() + band / 2, box.top())};
    p.drawPolygon(lidBand);
    // The strip on the side is darkened like the side itself. It starts at 0.42 of the height, the
    // same as the strip across the front, so the two join at the edge.
    p.setBrush(ribbon.darker(130));
    p.drawPolygon(
        QPolygonF{box.topRight() + QPointF(0, box.height() * 0.42),
                  box.topRight() + QPointF(depth, box.height() * 0.42 - depth * 0.6),
                  box.topRight() + QPointF(depth, box.height() * 0.42 - depth * 0.6 + band),
                  box.topRight() + QPointF(0, box.height() * 0.42 + band)});
    p.setBrush(ribbon);
    p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.42, box.width(), band));

    // The bow.
    const QPointF knot(box.center().x() + depth / 2, box.top() - depth * 0.3);
    const qreal loop = box.width() * 0.2;
    p.setPen(QPen(ribbon.darker(140), 1));
    p.setBrush(ribbon);
    p.drawEllipse(knot + QPointF(-loop * 0.8, -loop * 0.35), loop * 0.85, loop * 0.5);
    p.drawEllipse(knot + QPointF(loop * 0.8, -loop * 0.35), loop * 0.85, loop * 0.5);
    p.setBrush(ribbon.lighter(115));
    p.drawEllipse(knot, loop * 0.32, loop * 0.32);
}

void drawPresents(QPainter& p) {
    drawPresent(p, QRectF(82, 430, 50, 38), QColor(214, 36, 48), QColor(255, 210, 70));
    drawPresent(p, QRectF(250, 438, 54, 34), QColor(46, 96, 210), QColor(236, 240, 255));
    // Stands before the trunk, whose foot it partly hides, which works because the presents are
    // painted after the tree.
    drawPresent(p, QRectF(150, 450, 44, 28), QColor(40, 150, 80), QColor(230, 40, 50));
}

// --- the snowman ------------------------------------------------------------------------------

void drawSnowBall(QPainter& p, QPointF at, qreal r) {
    QRadialGradient shade(at + QPointF(-r * 0.35, -r * 0.4), r * 1.45);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(236, 242, 252));
    shade.setColorAt(1, QColor(170, 188, 226));
    p.setPen(QPen(QColor(150, 170, 214), 1));
    p.setBrush(shade);
    p.drawEllipse(at, r, r);
}

void drawSnowman(QPainter& p) {
    const qreal x = kSnowmanX;
    // The balls touch only roughly: the lower one starts at 392, where the middle one ends at 395,
    // but the head ends at 326 and the middle one starts at 329. The scarf covers that gap of
    // three pixels.
    const QPointF bottom(x, 436);
    const QPointF middle(x, 362);
    const QPointF head(x, 302);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 170, 100));
    p.drawEllipse(QPointF(x + 8, 478), 56, 8);

    // The broom behind him, leaning on his left hand.
    p.setPen(QPen(QColor(120, 78, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 58, 468), QPointF(x + 40, 300));
    p.setPen(QPen(QColor(196, 150, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = -5; i <= 5; ++i) {
        // Eleven bristles leave one point and fan out by up to 16 pixels to either side, the
        // outermost ending 4 pixels higher than the middle one.
        p.drawLine(QPointF(x + 46, 318), QPointF(x + 36 + i * 3.2, 282 - std::abs(i) * 0.8));
    }
    p.setPen(QPen(QColor(150, 100, 40), 2.2));
    p.drawLine(QPointF(x + 38, 316), QPointF(x + 50, 314));

    // The body comes after the broom and before the arms, so that it hides parts of the one and
    // carries the other.
    drawSnowBall(p, bottom, 44);
    drawSnowBall(p, middle, 33);

    // Stick arms.
    p.setPen(QPen(QColor(96, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(middle + QPointF(-28, -6), middle + QPointF(-62, -34));
    p.drawLine(middle + QPointF(-52, -26), middle + QPointF(-58, -44));
    p.drawLine(middle + QPointF(-48, -23), middle + QPointF(-68, -24));
    // Ends at x + 48, just past the broomstick, which at that height is near x + 45, so the hand
    // appears to hold it.
    p.drawLine(middle + QPointF(28, -6), middle + QPointF(48, -12));

    drawSnowBall(p, head, 24);

    // Coal buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    for (const qreal dy : {-8.0, 6.0, 20.0}) {
        p.drawEllipse(middle + QPointF(0, dy), 3.3, 3.3);
    }

    // Face: coal eyes, a carrot nose and a smile of coal.
    p.drawEllipse(head + QPointF(-8, -5), 3, 3.4);
    p.drawEllipse(head + QPointF(8, -5), 3, 3.4);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(head + QPointF(-9, -6.2), 0.9, 0.9);
    p.drawEllipse(head + QPointF(7, -6.2), 0.9, 0.9);
    QLinearGradient carrot(head, head + QPointF(-26, 6));
    carrot.setColorAt(0, QColor(255, 140, 30));
    carrot.setColorAt(1, QColor(230, 90, 20));
    p.setBrush(carrot);
    p.drawPolygon(QPolygonF{head + QPointF(0, -1), head + QPointF(-27, 7), head + QPointF(1, 5)});
    p.setBrush(QColor(30, 30, 40));
    for (int i = 0; i < 5; ++i) {
        // The angles run from 0.22 pi to 0.78 pi, evenly on both sides of 0.5 pi. A positive sine
        // points down on the screen, so the middle coal is the lowest and the mouth smiles.
        const qreal a = std::numbers::pi * (0.22 + 0.14 * i);
        p.drawEllipse(head + QPointF(11 * std::cos(a), 3 + 8 * std::sin(a)), 1.6, 1.6);
    }
    // Rosy cheeks.
    p.setBrush(QColor(255, 120, 140, 90));
    p.drawEllipse(head + QPointF(-13, 5), 4.5, 3);
    p.drawEllipse(head + QPointF(13, 5), 4.5, 3);

    // A striped scarf.
    const QColor scarf(220, 36, 48);
    p.setBrush(scarf);
    p.setPen(QPen(scarf.darker(140), 1));
    QPainterPath wrap;
    wrap.moveTo(head + QPointF(-22, 17));
    // The curve passes halfway to its control point, so the scarf covers about rows 324 to 334 in
    // the middle, enough to hide the gap below the head.
    wrap.quadTo(head + QPointF(0, 28), head + QPointF(22, 17));
    wrap.lineTo(head + QPointF(22, 26));
    wrap.quadTo(head + QPointF(0, 37), head + QPointF(-22, 26));
    wrap.closeSubpath();
    p.drawPath(wrap);
    QPainterPath tail;
    tail.moveTo(head + QPointF(10, 26));
    tail.lineTo(head + QPointF(20, 27));
    tail.lineTo(head + QPointF(26, 60));
    tail.lineTo(head + QPointF(15, 62));
    tail.closeSubpath();
    p.drawPath(tail);
    p.setPen(QPen(QColor(255, 230, 230), 2.2));
    p.drawLine(head + QPointF(-8, 23), head + QPointF(-9, 32));
    p.drawLine(head + QPointF(6, 23), head + QPointF(6, 32));
    p.drawLine(head + QPointF(17, 40), head + QPointF(26, 39));
    p.drawLine(head + QPointF(18, 50), head + QPointF(27, 49));

    // A tin bucket for a hat, tipped to one side.
    p.save();
    // From here on the origin is the middle of the bucket's rim, so the hat can be drawn upright
    // in small numbers and tipped as a whole. restore() undoes this before the falling snow is
    // painted.
    p.translate(head + QPointF(3, -22));
    p.rotate(-14);
    QLinearGradient tin(-18, 0, 18, 0);
    tin.setColorAt(0, QColor(120, 150, 200));
    tin.setColorAt(0.4, QColor(180, 204, 240));
    tin.setColorAt(1, QColor(70, 96, 150));
    p.setBrush(tin);
    p.setPen(QPen(QColor(50, 70, 120), 1));
    // Upside down: 38 wide at the rim, which sits on the head, and 26 at the bottom, which points
    // up.
    p.drawPolygon(QPolygonF{QPointF(-19, 0), QPointF(-13, -26), QPointF(13, -26), QPointF(19, 0)});
    p.setBrush(QColor(60, 84, 136));
    p.drawRect(QRectF(-20, -3, 40, 5));
    p.setBrush(QColor(245, 250, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-2, -27), 13, 3.5); // snow on the bottom of the bucket
    p.restore();
}

// --- falling snow -------------------------------------------------------------------------------

void drawSnowflake(QPainter& p, QPointF at, qreal r, qreal turn) {
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, with turn rotating the whole crystal.
        const qreal a = turn + i * std::numbers::pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF end = at + dir * r;
        p.drawLine(at, end);
        // Each arm forks at 0.6 of its length into two barbs, 45 degrees to either side.
        const QPointF fork = at + dir * (r * 0.6);
        for (const qreal side : {-1.0, 1.0}) {
            const qreal b = a + side * std::numbers::pi / 4;
            p.drawLine(fork, fork + QPointF(std::cos(b), std::sin(b)) * (r * 0.38));
        }
    }
}

void drawFallingSnow(QPainter& p) {
    // Flakes are spread over the whole canvas, ground included, since this snow falls in front of
    // the scene.
    Lcg rng(1231);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        const QPointF at(rng.between(0, kCanvasWidth), rng.between(0, kCanvasHeight));
        const qreal r = rng.between(0.8, 2.6);
        const qreal alpha = rng.between(0.5, 0.95);
        QRadialGradient flake(at, r);
        flake.setColorAt(0, QColor(255, 255, 255, static_cast<int>(alpha * 255)));
        flake.setColorAt(0.6, QColor(255, 255, 255, static_cast<int>(alpha * 200)));
        flake.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(flake);
        p.drawEllipse(at, r, r);
    }
    const std::array<QPointF, 9> crystals{{{46, 196},
                                           {292, 250},
                                           {484, 196},
                                           {22, 282},
                                           {262, 200},
                                           {492, 318},
                                           {76, 136},
                                           {350, 226},
                                           {22, 380}}};
    qreal turn = 0.1;
    for (const QPointF& at : crystals) {
        // The radius comes from the position, between 7 and 11: x = 46 gives 7 + 2 = 9. turn grows
        // by 0.37 for each crystal, so they do not all point the same way.
        drawSnowflake(p, at, 7 + std::fmod(at.x(), 4), turn);
        turn += 0.37;
    }
}

// --- the greeting -----------------------------------------------------------------------------

QFont greetingFont() {
    QFont font("Liberation Serif");
    font.setBold(true);
    font.setItalic(true);
    // A size in pixels rather than points, so the greeting does not depend on the resolution
    // reported by the platform.
    font.setPixelSize(57);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawGreeting(QPainter& p) {
    const QFont font = greetingFont();
    const QFontMetricsF metrics(font);
    const QString first = QString::fromUtf8("С Новым");
    const QString second = QString::fromUtf8("годом!");
    // The text is placed by measured widths. If the font is absent and Qt substitutes another, the
    // gap between the words still lies on the seam.
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' '));

    QPainterPath text;
    // addText starts at the left end of the baseline, so the first word starts its own width
    // before the gap and ends half a space left of x = 243.5. The cut between the top pieces then
    // goes through no letter.
    text.addText(
        QPointF(kGreetingSeam - gap / 2 - metrics.horizontalAdvance(first), kGreetingBaseline),
        font, first);
    text.addText(QPointF(kGreetingSeam + gap / 2, kGreetingBaseline), font, second);

    // A dark halo keeps the letters clear of stars and snow, then a drop shadow.
    p.setBrush(Qt::NoBrush);
    for (int i = 4; i >= 1; --i) {
        // Strokes 18, 14, 10 and 6 pixels wide lie over each other. The outer edge gets one faint
        // layer and the part next to the letters all four, which darkens it to about 55 percent.
        p.setPen(
            QPen(QColor(6, 10, 40, 46), 2.0 + 4.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(text);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 6, 10, 170));
    p.drawPath(text.translated(2.5, 3.5));

    QLinearGradient gold(0, kGreetingBaseline - 44, 0, kGreetingBaseline + 12);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(0.35, QColor(255, 210, 60));
    gold.setColorAt(0.75, QColor(250, 140, 24));
    gold.setColorAt(1, QColor(220, 70, 30));
    // This outline runs half inside and half outside the letters and separates the gold from the
    // halo.
    p.setPen(QPen(QColor(120, 20, 16), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(text);

    // A thin light line inside the top of the letters, as on embossed foil.
    p.save();
    // Of the shifted outline only what falls inside the letters remains. Without the clip it would
    // show beside them as a second edge.
    p.setClipPath(text);
    p.setPen(QPen(QColor(255, 255, 230, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(0.8, 1.2));
    p.restore();
}

// --- the whole picture and its pieces -----------------------------------------------------------

QImage drawPicture() {
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painted from back to front, and the order matters: the moon follows the stars, the ground
    // covers the foot of the hills, and the greeting comes last so that no flake lies on a letter.
    drawSky(p);
    drawStars(p);
    drawMoon(p);
    drawHills(p);
    drawSnowGround(p);
    drawSnowman(p);
    drawTree(p);
    drawPresents(p);
    drawFallingSnow(p);
    drawGreeting(p);
    // The painter has to let go of the image before it is converted and returned.
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// The icon at the sizes desktops want beside the .ico's 16 and 32 pixels: the picture's fir tree
// itself, standing on its patch of snow, on a transparent square. At 48 pixels and up the drawn
// tree keeps its branches, where the hand-placed pixels of the small icon would only grow blocky.
QImage drawIconPicture(int size) {
    constexpr QRectF area(kTreeCentreX - 168, 140, 336, 336);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before the shift, so the shift is given in picture units. At size 48 the
    // factor is 48 / 336 = 1 / 7, and the trunk's x = 178 lands at (178 - 10) / 7 = 24, the
    // middle.
    p.scale(size / area.width(), size / area.height());
    p.translate(-area.topLeft());
    QLinearGradient snow(0, kGroundY, 0, kGroundY + 22);
    snow.setColorAt(0, QColor(255, 255, 255));
    snow.setColorAt(1, QColor(184, 204, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(snow);
    p.drawEllipse(QPointF(kTreeCentreX, kGroundY + 8), 150, 12);
    // The generator inside drawTree starts from its fixed seed, so this is the very tree of the
    // picture with the same tufts and snow.
    drawTree(p);
    p.end();
    return image;
}

QImage cutPiece(const QImage& picture, const PieceCut& cut) {
    // Makes a copy of its own without scaling. QImage::copy fills whatever lies outside the source
    // with zeros, so the cuts have to stay within the canvas.
    return picture.copy(cut.x, cut.y, cut.width, cut.height);
}

// The six cells as the window lays them out: 250 x 167 each, the right column two pixels into
// the left one, a one-pixel gap between the rows; each piece stretched inside a thin border.
QImage renderGrid(const QImage& picture) {
    // Two columns that share two pixels give 498, and three rows with two gaps between them give
    // 503.
    constexpr int gridWidth = 2 * kCellWidth - 2;
    constexpr int gridHeight = 3 * kCellHeight + 2;
    QImage grid(gridWidth, gridHeight, QImage::Format_RGB888);
    grid.fill(QColor(1, 0, 66));
    QPainter p(&grid);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PieceCut& cut : kPieces) {
        const int column = (cut.slot - 1) % 2;
        const int row = (cut.slot - 1) / 2;
        // Slot 4 is column 1, row 1 and starts at (248, 168). As the pieces come in slot order,
        // the right one is painted over the left one in the shared strip.
        const QRect cell(column * (kCellWidth - 2), row * (kCellHeight + 1), kCellWidth,
                         kCellHeight);
        p.drawImage(cell.adjusted(1, 1, -1, -1), cutPiece(picture, cut));
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::NoBrush);
        // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's size in
        // each direction. Taking one off puts the border on the cell's outermost pixels.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    return grid;
}

bool writeFile(const QString& path, std::span<const std::byte> bytes) {
    QFile file(path);
    // Truncating drops the rest of a longer older file. The directory has to exist already, as
    // opening a file creates none.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "draw_picture: cannot write %s\n", qPrintable(path));
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

bool writePreview(const QString& path, const QImage& picture) {
    const QImage grid = renderGrid(picture);
    constexpr int margin = 12;
    // Three margins across and two down: 36 + 502 + 498 = 1036 wide and 24 + 503 = 527 high.
    QImage preview(margin * 3 + picture.width() + grid.width(),
                   margin * 2 + std::max(picture.height(), grid.height()), QImage::Format_RGB888);
    preview.fill(QColor(200, 200, 200));
    QPainter p(&preview);
    p.drawImage(margin, margin, picture);
    p.drawImage(margin * 2 + picture.width(), margin, grid);
    p.end();
    return preview.save(path, "PNG");
}

// Returns the exit status for main to pass on: 2 for a wrong command line, whereas a file that
// cannot be written gives 1.
int usage() {
    std::fprintf(stderr, "usage: draw_picture <output-dir> [--preview <file.png>]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Only fonts are needed, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt reads the variable while the application object is constructed, so it has to be set
        // before that. A platform chosen by the user is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);

    QString outputDir;
    QString previewPath;
    // Taken from Qt rather than from argv, so options that Qt handles itself have been removed.
    const QStringList args = QGuiApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--preview")) {
            // Steps on to the option's value, which the loop then does not see as a directory. If
            // --preview is the last argument there is no value, and the usage text follows.
            if (++i == args.size()) {
                return usage();
            }
            previewPath = args[i];
        } else if (outputDir.isEmpty()) {
            outputDir = args[i];
        } else {
            return usage();
        }
    }
    if (outputDir.isEmpty()) {
        return usage();
    }

    const QImage picture = drawPicture();
    // Work stops at the first file that fails, and those written before it stay in the directory.
    for (const PieceCut& cut : kPieces) {
        const QString path = QStringLiteral("%1/piece%2.bmp").arg(outputDir).arg(cut.slot);
        if (!writeFile(path, tools::encodeBmp24(cutPiece(picture, cut)))) {
            return 1;
        }
    }
    const std::vector<tools::IconImage> icon = tools::drawProgramIcon();
    if (!writeFile(outputDir + QStringLiteral("/pomvarel.ico"), tools::encodeIco(icon))) {
        return 1;
    }
    for (const int size : {48, 128}) {
        const QString path = QStringLiteral("%1/pomvarel-%2.png").arg(outputDir).arg(size);
        if (!drawIconPicture(size).save(path, "PNG")) {
            std::fprintf(stderr, "draw_picture: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The preview comes last and only on request, so the game's own files are complete by the time
    // it can fail.
    if (!previewPath.isEmpty() && !writePreview(previewPath, picture)) {
        std::fprintf(stderr, "draw_picture: cannot write %s\n", qPrintable(previewPath));
        return 1;
    }
    return 0;
}
