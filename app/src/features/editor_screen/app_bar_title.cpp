#include "features/editor_screen/app_bar_title.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace kolvane {

namespace {
constexpr int kLogoSize = 40;
constexpr int kLogoGap = 10;
} // namespace

AppBarTitle::AppBarTitle(QWidget *parent)
    : QWidget(parent)
    , m_logo(new QLabel)
    , m_name(new QLabel)
{
    setObjectName(QStringLiteral("appBarTitle"));
    const QString product = QString::fromLatin1(kProductName);
    m_logo->setObjectName(QStringLiteral("appLogo"));
    m_logo->setFixedSize(kLogoSize, kLogoSize);
    m_logo->setScaledContents(true);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/kolvane/images/app_logo.png")));
    m_logo->setToolTip(product);
    m_logo->setAccessibleName(product);
    m_name->setObjectName(QStringLiteral("appName"));
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    m_name->setFont(bold);
    // As wide as its text and no wider, so it stays beside the logo in both
    // directions; 1 rather than 0, which would bring back the text's width.
    m_name->setMinimumWidth(1);
    m_name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kLogoGap);
    row->addWidget(m_logo);
    row->addWidget(m_name);
    row->addStretch(1); // keeps the logo and the name at the leading edge
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fit();
}

QSize AppBarTitle::sizeHint() const
{
    const int name = m_name->fontMetrics().horizontalAdvance(QString::fromLatin1(kProductName));
    return {kLogoSize + kLogoGap + name, kLogoSize};
}

void AppBarTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit();
}

void AppBarTitle::fit()
{
    m_mode = appBarTitleModeFor(width());
    m_logo->setVisible(m_mode != AppBarTitleMode::none);
    m_name->setVisible(m_mode == AppBarTitleMode::logoAndName);
    const int room = std::max(0, width() - kLogoSize - kLogoGap);
    m_name->setText(
        m_name->fontMetrics().elidedText(QString::fromLatin1(kProductName), Qt::ElideRight, room));
}

} // namespace kolvane
