#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace gui
{

namespace vexa
{
class AbstractModel;
}
class WidgetCentral;
class WidgetPage;

// A project opened without the main window: the model with its pages, read from a file the
// way the editor reads it and written the way the editor writes it. The command-line tool and
// the benchmarks work through it; it needs a widget application but never shows anything.
class HeadlessProject
{
public:
    HeadlessProject();
    ~HeadlessProject();

    // Reads, checks and loads a project file; on failure the message says why.
    bool Open(const QString& rqsFileName, QString* pqsError);
    bool OpenBytes(const QString& rqsFileName, const QByteArray& rBytes, QString* pqsError);
    // The project document exactly as the editor saves it.
    bool Save(QByteArray* pBytes, QString* pqsError);

    vexa::AbstractModel* Model() const { return m_pModel.get(); }
    // The first page; null before a project is open.
    WidgetPage* Page() const;

private:
    void Close();

    std::unique_ptr<vexa::AbstractModel> m_pModel;
    // The work area of the editor, never shown: it makes the pages as the editor makes them.
    std::unique_ptr<WidgetCentral> m_pCentral;
};

} // namespace gui
