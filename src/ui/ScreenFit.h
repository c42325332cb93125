#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Sizes and places windows so that their frames lie within the screen's work area, whatever the
// screen's size and scale. A window system frames a window only after it is shown; until then
// the frame of another window of the program (they carry the same decorations) stands in for it.
namespace ScreenFit {

// The work area (the screen without task bars and panels) of the screen a window is on: its
// own, its parent's, or the primary screen's.
QRect WorkArea(const QWidget *window);

// The widths of a window's frame: its own once it has been framed, else those of another framed
// window of the program, else none.
QMargins FrameMargins(const QWidget *window);

// The largest client size whose framed window fits the work area.
QSize ClientRoom(const QWidget *window);

// The client rectangle of a window of this client size (bounded by the room) whose frame is
// centred on the work area.
QRect Centred(const QWidget *window, QSize client);

// The client rectangle that keeps a window's frame at the given frame top-left corner, moved
// just enough to bring the whole frame into the work area.
QRect KeptInside(const QWidget *window, QPoint frameTopLeft, QSize client);

// Moves what a window holds (its layout and its child widgets) onto a page inside a scroll area
// that fills the window: on a screen smaller than the content the window still fits, and every
// control can be scrolled to. Call once, when the window's content is complete and before it is
// shown. The page keeps the window's object name with "Page" appended.
QScrollArea *ScrollContent(QWidget *window);

// The size a window whose content lies on a scroll page needs to show the whole page, bounded
// by the room on the screen (scroll bars take their place where the page is cut).
QSize ContentSize(const QWidget *window, const QScrollArea *scroll);

}  // namespace ScreenFit
