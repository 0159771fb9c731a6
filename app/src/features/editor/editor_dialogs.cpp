/*
 * Builds the editor's two prompts. openClearConfirmation shows a confirmation and runs the
 * caller's clear callback only when its delete button accepts. maybeShowOnboarding shows the
 * WelcomeDialog once, over a visible screen, and records in preferences that it was seen as soon
 * as it closes. Both dialogs delete themselves on close, so a returned pointer is only usable
 * until then.
 */
#include "features/editor/editor_dialogs.h"

#include "common/theme/app_theme.h"
#include "common/theme/icons.h"
#include "core/log/dev_log.h"
#include "core/storage/preferences.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace kolvane {

QDialog *openClearConfirmation(QWidget *parent, std::function<void()> clear)
{
    // Parented to the caller's widget and freed by WA_DeleteOnClose, so the caller never deletes
    // it.
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("clear-confirmation"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(qtTrId("clearConfirmTitle"));
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    auto *title = new QLabel(qtTrId("clearConfirmTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    column->addWidget(title);
    column->addWidget(new QLabel(qtTrId("clearConfirmBody")));
    auto *buttons = new QDialogButtonBox;
    // RejectRole and AcceptRole route the two buttons to the box's rejected and accepted signals,
    // which are connected below to reject and accept.
    QPushButton *cancel = buttons->addButton(qtTrId("cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("clear-cancel"));
    QPushButton *remove = buttons->addButton(qtTrId("delete"), QDialogButtonBox::AcceptRole);
    remove->setObjectName(QStringLiteral("clear-delete"));
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // The callback runs only on accept, with the dialog as its context. Cancel, Escape or closing
    // the window reject and skip it.
    QObject::connect(dialog, &QDialog::accepted, dialog, std::move(clear));
    // open() returns at once, unlike exec(); the outcome arrives only through the signals above.
    dialog->open();
    return dialog;
}

WelcomeDialog::WelcomeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("welcome-dialog"));
    setWindowTitle(qtTrId("onboardingTitle"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto *titleRow = new QHBoxLayout;
    auto *sparkle = new QLabel;
    // Tinted with the dark theme's primary colour whatever theme is current, and drawn at the
    // widget's pixel ratio so the 28 by 28 icon stays sharp.
    sparkle->setPixmap(appIcon(QStringLiteral("star_shine"), AppTheme::dark().primary)
                           .pixmap(QSize(28, 28), devicePixelRatioF()));
    titleRow->addWidget(sparkle);
    auto *title = new QLabel(qtTrId("onboardingTitle"));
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
    // Each onboarding key becomes one word-wrapped paragraph followed by 8 pixels of space.
    for (const char *key : {"onboardingStep1",
                            "onboardingStep2",
                            "onboardingStep3",
                            "onboardingStep4",
                            "onboardingShortcuts"}) {
        auto *text = new QLabel(qtTrId(key));
        text->setWordWrap(true);
        paragraphs->addWidget(text);
        paragraphs->addSpacing(8);
    }
    // Keeps the paragraphs at the top when the scroll area is taller than they are.
    paragraphs->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidget(body);
    // Resizable, so the body takes the viewport's width and word wrap follows it; text taller than
    // the view scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);

    auto *start = new QPushButton(qtTrId("onboardingStart"));
    start->setObjectName(QStringLiteral("onboarding-start"));
    start->setProperty("filled", true);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(start, 0, Qt::AlignRight);
    resize(460, 440);
}

QDialog *maybeShowOnboarding(QWidget *screen, Preferences &preferences)
{
    try {
        // A missing preference counts as not seen; once it is true the dialog is never shown
        // again.
        if (preferences.boolean(QString::fromLatin1(kOnboardingPreference)).value_or(false))
            return nullptr;
        // A hidden screen gets no dialog, and the preference stays unset so a later call can still
        // show it.
        if (!screen->isVisible())
            return nullptr;
        auto *dialog = new WelcomeDialog(screen);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Any way of closing counts as seen: the button, Escape or the window's close.
        QObject::connect(dialog, &QDialog::finished, dialog, [&preferences] {
            // Preferences is captured by reference, so it must outlive the dialog.
            preferences.setBoolean(QString::fromLatin1(kOnboardingPreference), true);
        });
        dialog->open();
        return dialog;
    } catch (const std::exception &e) {
        qCWarning(logApp).noquote() << "welcome dialog failed:" << e.what();
        return nullptr;
    }
}

} // namespace kolvane
