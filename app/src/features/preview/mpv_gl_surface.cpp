/*
 * Hosts libmpv's OpenGL renderer in a QOpenGLWidget. attach either creates the renderer at once,
 * if initializeGL has already run, or shows the widget so that initializeGL creates it.
 * createRenderer makes the context current around the call and gives libmpv a callback to make it
 * current or release it. When the context is about to be destroyed with a renderer in it, the
 * renderer is freed and contextLost is emitted. paintGL draws the player's frame into the widget's
 * framebuffer, or a plain background when nothing is showing.
 */
#include "features/preview/mpv_gl_surface.h"

#include "core/preview/mpv_player.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace kolvane {
namespace {

// Resolves GL functions from whichever context is current, and gives null when none is;
// createRenderer makes this widget's context current around the call that needs it.
void *procAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

} // namespace

MpvGlSurface::MpvGlSurface(QWidget *parent)
    : QOpenGLWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

MpvGlSurface::~MpvGlSurface()
{
    // The context still lives here; libmpv must be done with it before it goes.
    detach();
}

// Probes with a throwaway context and offscreen surface, both destroyed on return.
bool MpvGlSurface::openGlWorks()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const bool works = surface.isValid() && context.makeCurrent(&surface);
    if (works)
        context.doneCurrent();
    return works;
}

void MpvGlSurface::attach(MpvPlayer *player)
{
    detach();
    m_player = player;
    if (m_contextReady)
        createRenderer();
    else if (isHidden())
        show(); // the context is made on the first show
}

void MpvGlSurface::detach()
{
    // Stops showing first, so paintGL falls back to the background.
    m_showing = false;
    if (m_player)
        m_player->freeRenderer();
    m_player = nullptr;
}

void MpvGlSurface::setShowing(bool showing)
{
    m_showing = showing;
    update();
}

void MpvGlSurface::initializeGL()
{
    m_contextReady = true;
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        m_contextReady = false;
        // Without a renderer there is nothing to free or reload.
        if (!m_player || !m_player->hasRenderer())
            return;
        detach();
        emit contextLost();
    });
    if (m_player && !m_player->hasRenderer())
        createRenderer();
}

void MpvGlSurface::createRenderer()
{
    MpvPlayer *player = m_player;
    makeCurrent();
    const bool made = player->createGlRenderer(procAddress, nullptr, [this](bool current) {
        if (current)
            makeCurrent();
        else
            doneCurrent();
    });
    doneCurrent();
    // On failure the player is forgotten, so a later initializeGL does not try it again.
    if (!made) {
        m_player = nullptr;
        emit failed(QStringLiteral("libmpv could not draw with OpenGL here"));
        return;
    }
    emit attached();
}

void MpvGlSurface::paintGL()
{
    if (!m_showing || !m_player || !m_player->hasRenderer()) {
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(0x10 / 255.0f, 0x10 / 255.0f, 0x12 / 255.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // libmpv draws into the widget's own framebuffer object at device-pixel size.
    m_player->renderGl(int(defaultFramebufferObject()),
                       QSize(qRound(width() * ratio), qRound(height() * ratio)));
    emit picturePainted();
}

} // namespace kolvane
