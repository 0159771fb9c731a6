/*
 * Shared fixture for the subtitle list tests. On top of EditorTest it builds a preferences file in
 * a temporary directory, a locale controller over those preferences, English localizations over
 * the controller and the SubtitleListWidget over them, shown at 420 by 700. Each object takes a
 * reference to the one built before it, so the order of SetUp matters. Members are destroyed in
 * reverse declaration order, which ends each dependant before what it refers to. Helpers expose
 * the widget's model and view, turn a row into the delegate's hit areas, and send real clicks to
 * the viewport.
 */
#pragma once

#include "common/widgets/message_bars.h"
#include "core/editor/editor_fixture.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/subtitle_list/subtitle_list_view.h"
#include "features/subtitle_list/subtitle_list_widget.h"
#include "features/subtitle_list/subtitle_row_delegate.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QTest>

namespace kolvane::testing {

// Keeps every bar it is asked to show; the last one is the one on screen.
class RecordingMessageBars : public MessageBars
{
public:
    // Storing instead of showing lets a test take the last bar and call its action directly.
    void show(MessageBar bar) override { bars.append(std::move(bar)); }
    QList<MessageBar> bars;
};

// A real editor (manual timers, real history) with the list pane on it, in
// English. Qt's model tester checks every signal the model sends.
class SubtitleListTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Each test gets its own settings file inside the per-test temporary directory.
        preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
        locale = std::make_unique<LocaleController>(*preferences);
        l10n = std::make_unique<CurrentLocalizations>(
            *locale, [] { return QStringList{QStringLiteral("en-US")}; });
        list = std::make_unique<SubtitleListWidget>(*editor, *l10n, messages);
        // In fatal mode the test stops at the first model rule that any signal from the list's
        // model breaks.
        tester = std::make_unique<QAbstractItemModelTester>(
            list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        list->resize(420, 700);
        list->show();
    }

    [[nodiscard]] SubtitleListModel &model() const { return *list->model(); }
    [[nodiscard]] SubtitleListView &view() const { return *list->view(); }
    [[nodiscard]] QStringList rowIds() const
    {
        QStringList ids;
        for (int row = 0; row < model().rowCount(); ++row)
            ids.append(model().lineAt(row).id());
        return ids;
    }
    [[nodiscard]] RowGeometry rowGeometry(int row) const
    {
        // Gives the text, check, edit and handle areas of a row as the delegate lays them out, so
        // tests can aim clicks at a specific part of the row.
        return SubtitleRowDelegate::geometry(view().visualRect(model().index(row)),
                                             view().layoutDirection());
    }
    void click(const QPoint &at) const
    {
        // The point is in viewport coordinates and no modifiers are held.
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, at);
    }
    template<typename T> [[nodiscard]] T *child(const char *name) const
    {
        // Looks widgets up by object name among all descendants and gives null when none matches,
        // so tests ASSERT before dereferencing where it matters.
        return list->findChild<T *>(QString::fromLatin1(name));
    }

    // Declared first so it is destroyed last, after everything that uses the settings file inside
    // it.
    QTemporaryDir dir;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<LocaleController> locale;
    std::unique_ptr<CurrentLocalizations> l10n;
    RecordingMessageBars messages;
    std::unique_ptr<SubtitleListWidget> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace kolvane::testing
