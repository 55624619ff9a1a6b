#pragma once

#include <QDialog>

class QTabWidget;
class QTextBrowser;

namespace gui
{

// Product, help and toolkit information in three tabs. Shown without blocking from the
// About action; deletes itself when closed.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget* pParent = nullptr);

    QTabWidget* Tabs() const { return m_pTabs; }
    // The text of a resource, or the empty text when it cannot be read.
    static QString ResourceText(const QString& rqsResource);

private:
    QTextBrowser* AddPage(const QString& rqsTitle, const QString& rqsHtml);

    QTabWidget* m_pTabs;
};

} // namespace gui
