/*
 * Tests ProjectReader's Result: the outcome code for each kind of failure together with the start
 * of its error text, reading from a path that does not exist, the callback that settles an unknown
 * instrument, and how the engine name passed in relates to one stored in the file. Two more tests
 * open a project with elements and check that reading, saving and rendering a page create no
 * widget. They also check that the rendered page differs when the face mask is drawn.
 */
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "model/abstractmodel.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "support/testenvironment.h"

using namespace gui;

// Registers Outcome as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(gui::ProjectReader::Outcome)

namespace
{

const QString Engine = QStringLiteral("Rotax 914");

// Fixed file name and no callback, so an unknown instrument type ends as roRejected.
ProjectReader::Result Read(const QByteArray& rBytes)
{
    return ProjectReader::Read(QStringLiteral("p.fcp"), rBytes, {}, Engine);
}

} // namespace

class TestProjectReader : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Every way a file fails to open has its outcome and its one-line reason.
    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<gui::ProjectReader::Outcome>("outcome");
        QTest::addColumn<QString>("error");
        QTest::newRow("opened") << QByteArray("<tovi instrument=\"Vexa\" model=\"I\"/>")
                                << ProjectReader::roOpened << QString();
        // Only the prefix of the text is checked, because the parser's own message follows the
        // position.
        QTest::newRow("malformed")
            << QByteArray("<tovi>\n<panel>\n</tovi>") << ProjectReader::roMalformed
            << "'p.fcp' is invalid: row 3, col 7, ";
        // A document declaring an entity is refused outright rather than reported as malformed.
        QTest::newRow("refused") << QByteArray("<!DOCTYPE t [<!ENTITY a \"b\">]><tovi/>")
                                 << ProjectReader::roRefused << "'p.fcp' was refused: ";
        QTest::newRow("wrong root") << QByteArray("<panel/>") << ProjectReader::roInvalidRoot
                                    << "'p.fcp' does not name a known instrument.";
        // The same error text as a wrong root, yet a different outcome: the type is unknown and no
        // callback was given to ask.
        QTest::newRow("unknown type, nobody to ask")
            << QByteArray("<tovi instrument=\"Serin\" model=\"7\"/>") << ProjectReader::roRejected
            << "'p.fcp' does not name a known instrument.";
        // The type is known but the model number is not.
        QTest::newRow("unknown model")
            << QByteArray("<tovi instrument=\"Tovi\" model=\"120\"/>")
            << ProjectReader::roUnknownModel << "'p.fcp' does not name a known instrument.";
    }

    void outcomes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(gui::ProjectReader::Outcome, outcome);
        QFETCH(QString, error);
        const ProjectReader::Result result = Read(bytes);
        QCOMPARE(result.outcome, outcome);
        // Ok holds exactly for roOpened, and a model is present exactly when Ok holds.
        QCOMPARE(result.Ok(), outcome == ProjectReader::roOpened);
        QCOMPARE(result.model != nullptr, result.Ok());
        // startsWith leaves the parser's wording after the prefix free; the full text is printed
        // if the check fails.
        QVERIFY2(result.ErrorText(QStringLiteral("p.fcp")).startsWith(error),
                 qPrintable(result.ErrorText(QStringLiteral("p.fcp"))));
    }

    void unreadableFile()
    {
        const ProjectReader::Result result =
            ProjectReader::ReadFile(QStringLiteral("/no/such/dir/p.fcp"), {}, Engine);
        QCOMPARE(result.outcome, ProjectReader::roUnreadable);
        QVERIFY(!result.readError.isEmpty());
        QCOMPARE(result.ErrorText(QStringLiteral("p.fcp")),
                 QStringLiteral("Cannot read 'p.fcp': ") + result.readError);
    }

    // The question settles an unknown type; the engine goes to a file that names none.
    void questionAndEngine()
    {
        const ProjectReader::Result result = ProjectReader::Read(
            QStringLiteral("old.fcp"), "<tovi instrument=\"Serin\" model=\"7\"/>",
            [](const QString&) { return vexa::Instrument(vexa::ToviModel::tm57); }, Engine);
        QVERIFY(result.Ok());
        QCOMPARE(result.model->GetInstrument().Type(), vexa::itTovi);
        QCOMPARE(result.model->EngineName(), Engine);
        QCOMPARE(result.model->FileName(), QStringLiteral("old.fcp"));
        // The model keeps the given file name and counts as not new, because it came from a file.
        QVERIFY(!result.model->IsNew());

        // An engine-type stored in the file takes the place of the engine passed in.
        const ProjectReader::Result named = Read("<tovi instrument=\"Vexa\" model=\"I\">"
                                                 "<engine-type>Jabiru 2200</engine-type></tovi>");
        QCOMPARE(named.model->EngineName(), QStringLiteral("Jabiru 2200"));
    }

    // Opening and saving a project with elements makes no widget at all: the document lives
    // without the editor.
    void opensWithoutWidgets()
    {
        // No widget may exist beforehand, so the final count reflects only reading, saving and
        // rendering.
        QVERIFY(QApplication::allWidgets().isEmpty());
        QTemporaryDir dir;
        const QString qsPath = dir.filePath(QStringLiteral("w.fcp"));
        QFile file(qsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<tovi instrument=\"Vexa\" model=\"I\"><panel>"
                   "<string><x>3</x><y>4</y><text>A</text></string>"
                   "<value><x>30</x><y>40</y></value></panel></tovi>");
        file.close();
        const ProjectReader::Result result = ProjectReader::ReadFile(qsPath, {}, Engine);
        QVERIFY(result.Ok());
        QCOMPARE(result.model->Pages().size(), 1);
        Page& rPage = *result.model->Pages().first();
        int iElements = 0;
        // The scene may hold items of other types, so only element items are counted; the file has
        // two.
        for (QGraphicsItem* pItem : rPage.Scene()->items())
            iElements += pItem->type() == ItemTypeElement ? 1 : 0;
        QCOMPARE(iElements, 2);
        QVERIFY(!result.model->IsModified());
        QVERIFY(ProjectWriter::Write(*result.model).ok);
        // Rendering the page must also work without any widget.
        QVERIFY(!rPage.Render(1, true).isNull());
        QCOMPARE(QApplication::allWidgets().size(), 0);
    }

    // The face mask belongs to the page, so the tool draws it as the editor shows it.
    void pageCarriesTheFace()
    {
        const ProjectReader::Result vexa = Read("<tovi instrument=\"Vexa\" model=\"I\"/>");
        const QImage withFace = vexa.model->Pages().first()->Render(1, true);
        const QImage without = vexa.model->Pages().first()->Render(1, false);
        QCOMPARE(without.size(), QSize(480, 272));
        // The two pictures differ in size or in their pixels, so the face mask changes what is
        // drawn.
        QVERIFY(withFace.size() != without.size() || withFace != without);
    }
};

FACETRA_TEST_MAIN(TestProjectReader)
#include "tst_projectreader.moc"
