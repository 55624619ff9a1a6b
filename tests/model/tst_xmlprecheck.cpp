#include <QDomDocument>

#include "model/projectdocument.h"
#include "model/xmlprecheck.h"
#include "support/testenvironment.h"

using gui::ProjectDocument;
using gui::XmlPreCheck;

namespace
{

QByteArray Nested(int levels)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n";
    bytes.reserve(levels * 7 + 32);
    for (int i = 0; i < levels; ++i)
        bytes += "<a>";
    for (int i = 0; i < levels; ++i)
        bytes += "</a>";
    return bytes;
}

QByteArray Laughs()
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE tovi [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        bytes += QByteArray("<!ENTITY l") + QByteArray::number(i) + " \"" + QByteArray("&l") +
                 QByteArray::number(i - 1) + ";" + "&l" + QByteArray::number(i - 1) + ";&l" +
                 QByteArray::number(i - 1) + ";&l" + QByteArray::number(i - 1) + ";&l" +
                 QByteArray::number(i - 1) + ";\">\n";
    bytes += "]>\n<tovi instrument=\"Vexa\" model=\"I\"><panel><string><text>&l9;</text>"
             "</string></panel></tovi>\n";
    return bytes;
}

} // namespace

class TestXmlPreCheck : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryProjectPasses()
    {
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                                 "   <panel>\n      <string>\n         <text>A &amp; &lt;B</text>\n"
                                 "      </string>\n   </panel>\n</tovi>\n";
        QVERIFY(XmlPreCheck::Check(bytes).Passed());
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(bytes, &document);
        QVERIFY(result.ok);
        QCOMPARE(document.documentElement().firstChildElement("panel").text().trimmed(),
                 QStringLiteral("A & <B"));
    }

    void depthLimit_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("passes");
        QTest::newRow("at the limit") << 8 << true;
        QTest::newRow("one beyond") << 9 << false;
    }

    void depthLimit()
    {
        QFETCH(int, levels);
        QFETCH(bool, passes);
        XmlPreCheck::Limits limits;
        limits.maxDepth = 8;
        const XmlPreCheck::Result result = XmlPreCheck::Check(Nested(levels), limits);
        QCOMPARE(result.Passed(), passes);
        if (!passes)
            QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
    }

    // A nesting that overflows the DOM parser's stack must never reach it.
    void deepDocumentRefusedBeforeTheDom()
    {
        QDomDocument document;
        const ProjectDocument::ParseResult result =
            ProjectDocument::Parse(Nested(200000), &document);
        QVERIFY(!result.ok);
        QVERIFY(result.refused);
        QVERIFY(result.message.contains(QStringLiteral("nested deeper")));
        QVERIFY(document.isNull());
    }

    void entityDeclarationsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("expansion bomb") << Laughs();
        QTest::newRow("single internal entity") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE tovi [<!ENTITY x \"y\">]><tovi>&x;</tovi>");
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tovi [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]><tovi>&x;</tovi>");
        QTest::newRow("parameter entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tovi [<!ENTITY % p \"<!ENTITY x "
                          "'y'>\"> %p;]><tovi/>");
    }

    void entityDeclarationsRefused()
    {
        QFETCH(QByteArray, bytes);
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(bytes, &document);
        QVERIFY(!result.ok);
        QVERIFY(result.refused);
        QVERIFY(document.isNull());
    }

    void entryLimit()
    {
        XmlPreCheck::Limits limits;
        limits.maxEntries = 30;
        auto document = [](int iValues)
        {
            QByteArray bytes = "<tovi><panel>";
            for (int i = 0; i < iValues; ++i)
                bytes += "<value><x>1</x><y>2</y></value>";
            return bytes + "</panel><global-units><unit/><unit/></global-units></tovi>";
        };
        QVERIFY(XmlPreCheck::Check(document(28), limits).Passed());
        const XmlPreCheck::Result result = XmlPreCheck::Check(document(29), limits);
        QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
        QVERIFY(result.message.contains("more than 30 elements"));
        // The default leaves room for ten times the largest projects seen.
        QVERIFY(XmlPreCheck::Check(document(9000)).Passed());
        QCOMPARE(XmlPreCheck::Check(document(10001)).outcome, XmlPreCheck::ocRefused);
    }

    void sizeLimit()
    {
        XmlPreCheck::Limits limits;
        limits.maxBytes = 64;
        const QByteArray small = "<tovi/>";
        QVERIFY(XmlPreCheck::Check(small, limits).Passed());
        const QByteArray large = "<tovi>" + QByteArray(100, ' ') + "</tovi>";
        const XmlPreCheck::Result result = XmlPreCheck::Check(large, limits);
        QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
    }

    void malformedReportsWhere()
    {
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<tovi>\n   <panel>\n</tovi>\n";
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(bytes, &document);
        QVERIFY(!result.ok);
        QVERIFY(!result.refused);
        QCOMPARE(result.line, 4);
        QVERIFY(result.column > 0);
        QVERIFY(!result.message.isEmpty());
        QVERIFY(ProjectDocument::ErrorLogText(result).startsWith(
            QStringLiteral("MainWindow::OpenProject -> XML Error: row 4, col ")));
    }

    void emptyInputIsAnError()
    {
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(QByteArray(), &document);
        QVERIFY(!result.ok);
        QVERIFY(!result.refused);
    }
};

FACETRA_TEST_MAIN(TestXmlPreCheck)
#include "tst_xmlprecheck.moc"
