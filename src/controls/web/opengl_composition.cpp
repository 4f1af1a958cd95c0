#include "controls/web/opengl_composition.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace corvana {
namespace {

// Whether the window system composes a browser's view into its window with OpenGL: on X11 and
// Wayland with a working OpenGL context it does; the offscreen platform draws the view without
// it, and cannot compose a window with OpenGL at all.
bool ComposedWithOpenGL() {
    const QString platform = QGuiApplication::platformName();
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    return (platform == u"xcb" || platform.startsWith(u"wayland")) && shared && shared->isValid();
}

} // namespace

void PrepareOpenGLComposition(QWidget& topLevel) {
    // A top-level with a window handle has its native window already, made or prepared here.
    if (topLevel.windowHandle() || !ComposedWithOpenGL())
        return;
    {
        // Qt chooses the surface and the backing store's way of drawing from the widgets inside
        // when it makes the native window.
        QOpenGLWidget standIn(&topLevel);
        standIn.hide();
        topLevel.winId();
    }
    // The top-level stays where it is; this only marks it as not yet made, so that its next show
    // takes up the same native window and backing store and, with no OpenGL widget inside now,
    // draws without OpenGL.
    topLevel.setParent(topLevel.parentWidget(), topLevel.windowFlags());
}

} // namespace corvana
