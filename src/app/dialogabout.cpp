/*
 * Builds the About dialog as three tabs of read-only rich text, each filled from a bundled
 * resource. The product and toolkit pages are templates whose numbered placeholders take the
 * version, the organization, the current year and the toolkit details. The help page is shown as
 * it was read.
 */
#include "dialogabout.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace gui
{

namespace
{

// The toolkit release the program was made with, as the licence page names it.
const char* const ToolkitVersion = "5.15.2";
// Fills the toolkit page's %3, after the version in %1 and the year in %2.
const char* const ToolkitLicensing = "https://www.qt.io/licensing/";

} // namespace

DialogAbout::DialogAbout(QWidget* pParent) : QDialog(pParent), m_pTabs(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(450, 400);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);

    // The year is taken when the dialog is built and goes into both templates.
    const QString qsYear = QString::number(QDate::currentDate().year());
    // The page ends the sentence after the name: a name ending in an abbreviation's full stop
    // ("d.o.o.") would read with two.
    QString qsOrganization = QCoreApplication::organizationName();
    if (qsOrganization.endsWith(QLatin1Char('.')))
        qsOrganization.chop(1);
    // Placeholders are filled only when the page was read; an unreadable resource leaves an empty
    // tab.
    QString qsProduct = ResourceText(QStringLiteral(":FCT.html"));
    if (!qsProduct.isEmpty())
        qsProduct = qsProduct.arg(QCoreApplication::applicationVersion(), qsOrganization, qsYear);
    QString qsToolkit = ResourceText(QStringLiteral(":QT.html"));
    if (!qsToolkit.isEmpty())
        qsToolkit =
            qsToolkit.arg(QLatin1String(ToolkitVersion), qsYear, QLatin1String(ToolkitLicensing));

    AddPage(QStringLiteral("Facetra"), qsProduct);
    AddPage(QStringLiteral("Help"), ResourceText(QStringLiteral(":Help.html")));
    AddPage(QStringLiteral("Qt License"), qsToolkit);
}

QString DialogAbout::ResourceText(const QString& rqsResource)
{
    QFile file(rqsResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QTextBrowser* DialogAbout::AddPage(const QString& rqsTitle, const QString& rqsHtml)
{
    auto* pBrowser = new QTextBrowser(m_pTabs);
    pBrowser->setReadOnly(true);
    // Links open in the system browser instead of navigating inside the tab.
    pBrowser->setOpenExternalLinks(true);
    pBrowser->setHtml(rqsHtml);
    m_pTabs->addTab(pBrowser, rqsTitle);
    return pBrowser;
}

} // namespace gui
