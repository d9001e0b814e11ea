#pragma once

class QWidget;

namespace forms {

/// Makes the window's frame margins known before it is first shown, so that its outer size can
/// be read and its outer corner placed. Qt learns them only from the window manager, which tells
/// them on request (X11) or at once (Windows; with no window manager they are empty).
void requestFrameExtents(QWidget& window);

} // namespace forms
