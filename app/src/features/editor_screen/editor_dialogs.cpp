/*
 * Builds the editor screen's two dialogs: a confirmation before clearing everything and a welcome
 * dialog shown until the user has seen it once. The confirmation is opened window-modal and
 * deletes itself on close, and its callback is tied to acceptance alone. The welcome dialog is
 * shown without modality, with a DismissBarrier covering the screen beneath it. Any press on that
 * barrier rejects the dialog. When the dialog finishes, the barrier is hidden and queued for
 * deletion and the onboarding preference is set, so later calls return nullptr at once.
 */
#include "features/editor_screen/editor_dialogs.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "core/l10n/current_localizations.h"
#include "core/log/dev_log.h"
#include "core/storage/preferences.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace kolvane {

QDialog *openClearConfirmation(QWidget *parent,
                               const CurrentLocalizations &l10n,
                               std::function<void()> clear)
{
    // Parented to `parent` and freed on close by WA_DeleteOnClose, so the returned pointer is only
    // good until the dialog is accepted or rejected.
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("clear-confirmation"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(l10n.text("clearConfirmTitle"));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    auto *title = new QLabel(l10n.text("clearConfirmTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    column->addWidget(title);
    column->addWidget(new QLabel(l10n.text("clearConfirmBody")));
    auto *buttons = new QDialogButtonBox;
    QPushButton *cancel = buttons->addButton(l10n.text("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("clear-cancel"));
    // Only this button has AcceptRole, so only it leads to `accepted`; Cancel, Escape and closing
    // the window all go through reject and never run `clear`.
    QPushButton *remove = buttons->addButton(l10n.text("delete"), QDialogButtonBox::AcceptRole);
    remove->setObjectName(QStringLiteral("clear-delete"));
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // The dialog itself is the connection's context, so the moved-in callback is dropped with the
    // dialog and cannot fire after it is gone.
    QObject::connect(dialog, &QDialog::accepted, dialog, std::move(clear));
    // open() returns at once and makes the dialog window-modal, so the caller's code goes on
    // running while it is shown.
    dialog->open();
    return dialog;
}

namespace {

// Dims the screen behind a dialog and closes the dialog when pressed: a
// window-modal dialog would swallow those presses, so the dialog is shown
// without modality and this layer keeps the screen from being used.
class DismissBarrier : public QWidget
{
public:
    // Made a child of the screen and given the screen's rect, so it covers every pane; watching
    // the screen keeps that cover right through later resizes and new children.
    DismissBarrier(QWidget *screen, QDialog *dialog, const CurrentLocalizations &l10n)
        : QWidget(screen)
        , m_dialog(dialog)
    {
        setObjectName(QStringLiteral("dismiss-barrier"));
        setAccessibleName(l10n.text("close"));
        setGeometry(screen->rect());
        screen->installEventFilter(this);
        // raise puts it above the panes that exist now; the dialog is its own window, so it still
        // shows above the barrier.
        raise();
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the screen's events matter here, and false is returned in every case, so the screen
        // still receives each event unchanged.
        if (watched != parent())
            return false;
        // On Resize the barrier takes the screen's new rect, so a grown window is never left
        // partly undimmed.
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            // A pane moved in later lands on top; stay above it.
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        return false;
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Accepting the press keeps it from reaching the screen; the reject then makes the dialog
        // finish, which takes this barrier down.
        event->accept();
        m_dialog->reject();
    }
    void paintEvent(QPaintEvent *) override
    {
        // Black at alpha 110 of 255, about 43 percent opaque: the screen stays visible but dimmed.
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 110));
    }

private:
    // Not owned. The barrier is hidden as soon as the dialog finishes, so it takes no presses once
    // the dialog has closed.
    QDialog *m_dialog;
};

} // namespace

WelcomeDialog::WelcomeDialog(const CurrentLocalizations &l10n, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("welcome-dialog"));
    setWindowTitle(l10n.text("onboardingTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto *titleRow = new QHBoxLayout;
    auto *sparkle = new QLabel;
    // The icon is tinted with the dark theme's primary colour and drawn at 28 by 28 logical pixels
    // times devicePixelRatioF, so a 2x display gets a 56 by 56 pixmap.
    sparkle->setPixmap(appIcon(QStringLiteral("star_shine"), AppTheme::dark().primary)
                           .pixmap(QSize(28, 28), devicePixelRatioF()));
    titleRow->addWidget(sparkle);
    auto *title = new QLabel(l10n.text("onboardingTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    auto *body = new QWidget;
    auto *paragraphs = new QVBoxLayout(body);
    paragraphs->setContentsMargins(0, 0, 8, 0);
    paragraphs->setSpacing(0);
    // Each key becomes one word-wrapped label followed by 8 pixels of space, in the order listed.
    for (const char *key : {"onboardingStep1",
                            "onboardingStep2",
                            "onboardingStep3",
                            "onboardingStep4",
                            "onboardingShortcuts",
                            "onboardingPlaybackKeys",
                            "onboardingTimingShortcuts"}) {
        auto *text = new QLabel(l10n.text(key));
        text->setWordWrap(true);
        paragraphs->addWidget(text);
        paragraphs->addSpacing(8);
    }
    // The stretch holds the paragraphs at the top when they are shorter than the visible area.
    paragraphs->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(body);
    // With a resizable widget the body takes the scroll area's width, so labels wrap to it and
    // only extra height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);

    auto *start = new QPushButton(l10n.text("onboardingStart"));
    start->setObjectName(QStringLiteral("onboarding-start"));
    start->setProperty("filled", true);
    // As the default button, Start is pressed by Enter.
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(start, 0, Qt::AlignRight);
    // Starting size only; the scroll area has stretch 1, so it takes any extra height.
    resize(460, 440);
}

QDialog *
maybeShowOnboarding(QWidget *screen, Preferences &preferences, const CurrentLocalizations &l10n)
{
    try {
        // A preference that was never written counts as not yet seen.
        if (preferences.boolean(QString::fromLatin1(kOnboardingPreference)).value_or(false))
            return nullptr;
        // Nothing is shown for a hidden screen, and the preference stays unset, so a later call
        // can still show the dialog.
        if (!screen->isVisible())
            return nullptr;
        auto *dialog = new WelcomeDialog(l10n, screen);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *barrier = new DismissBarrier(screen, dialog, l10n);
        // Any way of closing counts as seen: the button, Escape, the window's
        // close or a press outside the dialog.
        QObject::connect(dialog, &QDialog::finished, barrier, [&preferences, barrier] {
            // Hiding first stops the dimming and the press handling at once; deletion waits for
            // the event loop.
            barrier->hide();
            barrier->deleteLater(); // it may be inside its own press handler
            // `preferences` is captured by reference, so it must outlive the dialog.
            preferences.setBoolean(QString::fromLatin1(kOnboardingPreference), true);
        });
        // show(), not exec(): the call returns immediately and the dialog has no modality of its
        // own.
        dialog->show();
        return dialog;
    } catch (const std::exception &e) {
        // Any std::exception thrown by the preferences or by building the dialog is logged, and
        // nullptr is returned as if the dialog were not due.
        qCWarning(logApp).noquote() << "welcome dialog failed:" << e.what();
        return nullptr;
    }
}

} // namespace kolvane
