/*
 * Exposes the painted timeline to assistive tools through Qt's accessibility framework. A factory,
 * installed once, wraps each TimelineWidget in TimelineAccessible, a slider whose value interface
 * reads the playhead in seconds and moves it one step at a time. Its child 0 is the overview
 * strip, and children from 1 on follow the order of timeline()->blocks(). Block interfaces are
 * made on demand, registered with QAccessible, cached by line id and deleted with the slider. Each
 * looks its block up again by id on every query, so it keeps answering across rebuilds of the
 * block list and reports itself invisible once its line is gone.
 */
#include "features/timeline/timeline_accessibility.h"

#include "core/l10n/current_localizations.h"
#include "features/timeline/timeline_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace kolvane {
namespace {

// The value reads as start, a dash and end, with the localized selected word appended for a
// selected block.
[[nodiscard]] QString blockValue(const BlockPlacement &block, const CurrentLocalizations &l10n)
{
    QString value
        = fmtShort(block.line.start()) + QStringLiteral(" - ") + fmtShort(block.line.end());
    if (block.selected)
        value += QLatin1Char(' ') + l10n.text("selectedState");
    return value;
}

// A painted part of the timeline: no object or children of its own.
class PaintedPartAccessible : public QAccessibleInterface
{
public:
    explicit PaintedPartAccessible(TimelineWidget *timeline)
        : m_timeline(timeline)
    {}

    // A painted part has no QObject, so the tools rely on its window, rect and texts.
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override
    {
        // The QPointer turns null once the widget is deleted, and every query checks for that.
        return m_timeline ? m_timeline->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_timeline);
    }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<TimelineWidget> m_timeline;
};

// One painted block, found again by its line id so the interface survives rebuilds.
class BlockAccessible final : public PaintedPartAccessible
{
public:
    BlockAccessible(TimelineWidget *timeline, QString id)
        : PaintedPartAccessible(timeline)
        , m_id(std::move(id))
    {}

    // Valid only while the widget lives and its line is still among the built blocks.
    [[nodiscard]] bool isValid() const override { return m_timeline && block(); }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Button; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        const BlockPlacement *b = block();
        s.selected = b && b->selected;
        // A line that is no longer built is reported invisible rather than removed.
        s.invisible = !b;
        return s;
    }
    [[nodiscard]] QRect rect() const override
    {
        if (!m_timeline)
            return {};
        // blockRect is in widget coordinates. Only the top-left is mapped to the screen, and the
        // size is kept.
        const QRect local = m_timeline->blockRect(m_id).toAlignedRect();
        return QRect(m_timeline->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const BlockPlacement *b = block();
        if (!b)
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString label = b->line.plainText().section(QLatin1Char('\n'), 0, 0);
            // A block whose first line is empty gets a localized placeholder name.
            return label.isEmpty() ? m_timeline->l10n().text("emptySubtitle") : label;
        }
        case QAccessible::Value:
            return blockValue(*b, m_timeline->l10n());
        case QAccessible::Description:
            return m_timeline->l10n().text("timelineBlockHint");
        default:
            return {};
        }
    }

    // A linear scan on every call. The returned pointer points into the widget's list and stays
    // usable only until that list changes.
    [[nodiscard]] const BlockPlacement *block() const
    {
        if (!m_timeline)
            return nullptr;
        for (const BlockPlacement &b : m_timeline->blocks()) {
            if (b.line.id() == m_id)
                return &b;
        }
        return nullptr;
    }

private:
    QString m_id;
};

// The project overview strip along the top.
class OverviewAccessible final : public PaintedPartAccessible
{
public:
    explicit OverviewAccessible(TimelineWidget *timeline)
        : PaintedPartAccessible(timeline)
    {}

    [[nodiscard]] bool isValid() const override { return m_timeline; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Graphic; }
    [[nodiscard]] QAccessible::State state() const override { return {}; }
    [[nodiscard]] QRect rect() const override
    {
        if (!m_timeline)
            return {};
        return {m_timeline->mapToGlobal(QPoint(0, 0)),
                QSize(m_timeline->width(), TimelineWidget::kOverviewHeight)};
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !m_timeline)
            return {};
        return m_timeline->l10n().text("timelineOverview");
    }
};

// The surface: a slider whose value is the playhead; its children are the
// overview, then the built blocks.
class TimelineAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TimelineAccessible(TimelineWidget *timeline)
        : QAccessibleWidget(timeline, QAccessible::Slider)
    {}
    // Every interface this slider registered is deleted here, since QAccessible keeps them until
    // told otherwise.
    ~TimelineAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
        if (m_overview)
            QAccessible::deleteAccessibleInterface(m_overview);
    }

    [[nodiscard]] TimelineWidget *timeline() const
    {
        return static_cast<TimelineWidget *>(widget());
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return timeline()->l10n().text("timelinePosition");
        if (t == QAccessible::Value)
            return formatTimelineTime(clampedPlayhead(), showsHours(timeline()->length()));
        return QAccessibleWidget::text(t);
    }

    // One more than the block count, for the overview.
    [[nodiscard]] int childCount() const override { return 1 + int(timeline()->blocks().size()); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        if (index == 0) {
            // An id of 0 means the overview interface has not been registered yet.
            if (!m_overview)
                m_overview
                    = QAccessible::registerAccessibleInterface(new OverviewAccessible(timeline()));
            return QAccessible::accessibleInterface(m_overview);
        }
        // Shifts the index past the overview, so child 1 is block 0.
        --index;
        const QList<BlockPlacement> &blocks = timeline()->blocks();
        if (index < 0 || index >= blocks.size())
            return nullptr;
        const QString &id = blocks[index].line.id();
        // Caching by id gives a line the same interface on every call. Entries for lines that
        // vanish stay until the slider is destroyed.
        auto it = m_children.constFind(id);
        if (it == m_children.constEnd()) {
            auto *iface = new BlockAccessible(timeline(), id);
            it = m_children.insert(id, QAccessible::registerAccessibleInterface(iface));
        }
        return QAccessible::accessibleInterface(*it);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (dynamic_cast<const OverviewAccessible *>(child))
            return 0;
        const auto *block = dynamic_cast<const BlockAccessible *>(child);
        if (!block || !block->block())
            return -1;
        const QList<BlockPlacement> &blocks = timeline()->blocks();
        // block() returns a pointer into the same list, so the pointer difference is the position:
        // the third block gives 1 + 2 = 3.
        return 1 + int(block->block() - blocks.constData());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QVariant currentValue() const override
    {
        // Microseconds to seconds: 1,500,000 gives 1.5.
        return double(clampedPlayhead().count()) / 1e6;
    }
    void setCurrentValue(const QVariant &value) override
    {
        // Only the sign of the difference is used, so each call moves the playhead by one step,
        // however large the requested change.
        const double delta = value.toDouble() - currentValue().toDouble();
        if (delta != 0)
            timeline()->stepPlayhead(delta < 0 ? -1 : 1);
    }
    [[nodiscard]] QVariant maximumValue() const override
    {
        return double(timeline()->length().count()) / 1e6;
    }
    [[nodiscard]] QVariant minimumValue() const override { return 0.0; }
    [[nodiscard]] QVariant minimumStepSize() const override
    {
        // One step is the ruler's major step at the current pixels per second, in seconds.
        return double(rulerSteps(timeline()->pps()).major.count()) / 1e6;
    }

private:
    [[nodiscard]] Microseconds clampedPlayhead() const
    {
        // Keeps the reported value within 0 and the timeline length.
        return std::clamp(timeline()->playhead(), Microseconds{0}, timeline()->length());
    }

    mutable QHash<QString, QAccessible::Id> m_children;
    mutable QAccessible::Id m_overview = 0;
};

QAccessibleInterface *timelineFactory(const QString &className, QObject *object)
{
    // The class name is the namespace-qualified one from the meta-object. Other classes return
    // null, so other factories or Qt's own handling take them.
    if (className == QLatin1String("kolvane::TimelineWidget") && object && object->isWidgetType())
        return new TimelineAccessible(static_cast<TimelineWidget *>(object));
    return nullptr;
}

} // namespace

void installTimelineAccessibility()
{
    // A function-local static runs its initializer only once, which is what makes repeated calls
    // harmless.
    static const bool installed = [] {
        QAccessible::installFactory(timelineFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyTimelineValueChanged(QWidget *timeline)
{
    // Building the event is skipped when no assistive tool is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(
        timeline, double(static_cast<TimelineWidget *>(timeline)->playhead().count()) / 1e6);
    QAccessible::updateAccessibility(&event);
}

} // namespace kolvane
