#pragma once

#include <QOpenGLWidget>
#include <QPointer>

namespace kolvane {

class MpvPlayer;

// The picture drawn by libmpv's OpenGL renderer into this widget's
// framebuffer. The renderer lives in this widget's context: it is created
// when a player is attached (or once the context exists) and freed, with the
// context current, before the player goes or the context is lost.
class MpvGlSurface : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit MpvGlSurface(QWidget *parent = nullptr);
    ~MpvGlSurface() override;

    // Gives `player` its renderer now, or as soon as the context exists; ends
    // in attached() or failed().
    void attach(MpvPlayer *player);
    // Frees the attached player's renderer; the surface then shows nothing.
    void detach();
    // Whether the attached player is the one on screen (else: background).
    void setShowing(bool showing);
    // Tells whether a context could be made here at all (no GL driver: no).
    [[nodiscard]] static bool openGlWorks();

signals:
    void attached();
    void failed(const QString &error);
    // The context went away with the renderer in it (the widget moved to
    // another window): the player must be loaded again.
    void contextLost();
    void picturePainted();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void createRenderer();

    QPointer<MpvPlayer> m_player;
    bool m_contextReady = false;
    bool m_showing = false;
};

} // namespace kolvane
