#pragma once

#include <QStyledItemDelegate>

namespace kolvane {

class CurrentLocalizations;

// Paints the picker's rows: section titles in capitals, the scanning row,
// and family rows with the rendered name (or the name as text), the script
// badges, a check on the current family and, for imported fonts, a delete
// button.
class FontRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kSampleHeight = 30;
    static constexpr int kBadgesWidth = 84;

    explicit FontRowDelegate(CurrentLocalizations &l10n, QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where a family row's delete button sits.
    [[nodiscard]] static QRect deleteRect(const QRect &row);

signals:
    void chosen(const QString &family);
    void deleteRequested(const QString &family);

private:
    void
    paintFamily(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    [[nodiscard]] QRect badgesRect(const QRect &row, bool deletable) const;

    CurrentLocalizations &m_l10n;
};

} // namespace kolvane
