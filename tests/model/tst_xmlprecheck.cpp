/*
 * Checks XmlPreCheck, a scan over raw project bytes against Limits, both on its own and through
 * ProjectDocument::Parse, which fills a QDomDocument. Parse must report refused and leave the
 * document null when the scan rejects input. It must report a located error with refused false
 * when the bytes are merely malformed or empty. The helpers build deep nesting, a chain of entity
 * declarations and documents made of one repeated piece. Each limit is tried just inside and just
 * past its edge, using either a chosen limit or the default, and refusal messages are matched by
 * fragment, so rewording them breaks these tests.
 */
#include <QDomDocument>

#include "model/projectdocument.h"
#include "model/xmlprecheck.h"
#include "support/testenvironment.h"

using gui::ProjectDocument;
using gui::XmlPreCheck;

namespace
{

// Opens levels elements and closes them in reverse, so the depth equals levels; the reservation
// counts three bytes per opening tag, four per closing tag and room for the prolog.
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
    // Ten chained declarations: l0 is a three-letter text and each later one refers five times to
    // the one before, so &l9; would stand for 5^9 = 1953125 copies of l0.
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE tovi [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        bytes += QByteArray("<!ENTITY l") + QByteArray::number(i) + " \"" + QByteArray("&l") +
                 QByteArray::number(i - 1) + ";" + "&l" + QByteArray::number(i - 1) + ";&l" +
                 QByteArray::number(i - 1) + ";&l" + QByteArray::number(i - 1) + ";&l" +
                 QByteArray::number(i - 1) + ";\">\n";
    // The reference sits in a text inside panel and string, the place a project keeps its labels.
    bytes += "]>\n<tovi instrument=\"Vexa\" model=\"I\"><panel><string><text>&l9;</text>"
             "</string></panel></tovi>\n";
    return bytes;
}

// A document whose root holds the given content, built by repeating one piece.
QByteArray Flood(const QByteArray& rPrefix, const QByteArray& rPiece, int iCount,
                 const QByteArray& rSuffix)
{
    QByteArray bytes = rPrefix;
    // Reserves the exact final size before the loop, so appending never reallocates.
    bytes.reserve(rPrefix.size() + rPiece.size() * iCount + rSuffix.size());
    for (int i = 0; i < iCount; ++i)
        bytes += rPiece;
    return bytes + rSuffix;
}

} // namespace

class TestXmlPreCheck : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryProjectPasses()
    {
        // Uses only the predefined references &amp; and &lt;, which need no declaration and must
        // pass the scan.
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                                 "   <panel>\n      <string>\n         <text>A &amp; &lt;B</text>\n"
                                 "      </string>\n   </panel>\n</tovi>\n";
        QVERIFY(XmlPreCheck::Check(bytes).Passed());
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(bytes, &document);
        QVERIFY(result.ok);
        // text() joins all descendant text and trimmed() drops the indentation around it, leaving
        // the decoded label.
        QCOMPARE(document.documentElement().firstChildElement("panel").text().trimmed(),
                 QStringLiteral("A & <B"));
    }

    void depthLimit_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("passes");
        // With maxDepth set to 8, eight levels pass and nine fail, so a depth equal to the limit
        // is allowed.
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
        // Every row declares an entity, from the chained one down to a single short internal one,
        // and all must be refused, so refusal depends on declaring an entity, not on how far it
        // would expand.
        QTest::newRow("expansion bomb") << Laughs();
        QTest::newRow("single internal entity") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE tovi [<!ENTITY x \"y\">]><tovi>&x;</tovi>");
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE tovi [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]><tovi>&x;</tovi>");
        // Declares a parameter entity whose text is itself an entity declaration, then uses it
        // inside the internal subset.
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
        // A refused input leaves the caller's document null.
        QVERIFY(document.isNull());
    }

    void entryLimit()
    {
        XmlPreCheck::Limits limits;
        limits.maxEntries = 30;
        // Builds a panel of iValues value entries followed by a global-units block holding two
        // unit elements.
        auto document = [](int iValues)
        {
            QByteArray bytes = "<tovi><panel>";
            for (int i = 0; i < iValues; ++i)
                bytes += "<value><x>1</x><y>2</y></value>";
            return bytes + "</panel><global-units><unit/><unit/></global-units></tovi>";
        };
        // Under a limit of 30, 28 values pass and 29 are refused, so two further elements of this
        // document are counted along with the values.
        QVERIFY(XmlPreCheck::Check(document(28), limits).Passed());
        const XmlPreCheck::Result result = XmlPreCheck::Check(document(29), limits);
        QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
        QVERIFY(result.message.contains("more than 30 elements"));
        // The default leaves room for ten times the largest projects seen.
        QVERIFY(XmlPreCheck::Check(document(9000)).Passed());
        // 10001 values exceed the default limit while 9000 stay within it, which bounds where the
        // default lies.
        QCOMPARE(XmlPreCheck::Check(document(10001)).outcome, XmlPreCheck::ocRefused);
    }

    // Floods the DOM parser handles in quadratic time or with a node per item are refused by
    // the scan, which stays linear; the same shapes within the limits pass.
    void floodsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray panel = "<tovi><panel><string>";
        const QByteArray end = "</string></panel></tovi>";
        // Two hundred plain attributes on the root, far past the 64 named in the expected message.
        QTest::newRow("attribute flood")
            << [] {
                   QByteArray bytes = "<tovi";
                   for (int i = 0; i < 200; ++i)
                       bytes += " a" + QByteArray::number(i) + "=\"1\"";
                   return bytes + "/>";
               }()
            << "more than 64 attributes";
        // Namespace declarations count towards the same attribute limit as plain attributes.
        QTest::newRow("namespace attribute flood")
            << [] {
                   QByteArray bytes = "<tovi";
                   for (int i = 0; i < 200; ++i)
                       bytes += " xmlns:n" + QByteArray::number(i) + "=\"u" +
                                QByteArray::number(i) + "\"";
                   return bytes + "/>";
               }()
            << "more than 64 attributes";
        QTest::newRow("attribute-list declarations")
            << Flood("<?xml version=\"1.0\"?><!DOCTYPE tovi [", "<!ATTLIST tovi a CDATA \"1\">",
                     1000, "]><tovi/>")
            << "document-type declarations";
        // 64 * 1024 + 1 = 65537 characters, one more than the 65536 named in the message.
        QTest::newRow("long text") << Flood(panel + "<text>", "x", 64 * 1024 + 1, "</text>" + end)
                                   << "longer than 65536 characters";
        // The same length message applies to text made of character references and to an attribute
        // value built the same way.
        QTest::newRow("character references")
            << Flood(panel + "<text>", "&#65;", 64 * 1024 + 1, "</text>" + end)
            << "longer than 65536 characters";
        QTest::newRow("character references in an attribute")
            << Flood("<tovi a=\"", "&#65;", 64 * 1024 + 1, "\"/>") << "longer than 65536 characters";
        // Inside one entry 600 empty elements already give the node message, while the floods
        // outside the panels use 30000 pieces; comments and processing instructions count as nodes
        // too.
        QTest::newRow("empty elements in one entry")
            << Flood(panel, "<a/>", 600, end) << "too many nodes";
        QTest::newRow("empty elements outside the panels")
            << Flood("<tovi>", "<a/>", 30000, "</tovi>") << "too many nodes";
        QTest::newRow("comments") << Flood("<tovi>", "<!---->", 30000, "</tovi>")
                                  << "too many nodes";
        QTest::newRow("processing instructions")
            << Flood("<tovi>", "<?p?>", 30000, "</tovi>") << "too many nodes";
    }

    void floodsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const XmlPreCheck::Result result = XmlPreCheck::Check(bytes);
        QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
        // The actual message is printed whenever the expected fragment is missing.
        QVERIFY2(result.message.contains(message), qPrintable(result.message));
    }

    // What a real project holds passes: a DOCTYPE without declarations, a few attributes, a
    // label with references and an entry of usual size.
    void ordinaryShapesPass()
    {
        // A DOCTYPE without an internal subset must pass, even though declarations inside one are
        // refused.
        QByteArray bytes = "<?xml version=\"1.0\"?><!DOCTYPE tovi><tovi instrument=\"Vexa\" "
                           "model=\"I\"><panel><value>";
        // Sixty child elements in one value entry, each holding a predefined reference and a
        // character reference.
        for (int i = 0; i < 60; ++i)
            bytes += "\n   <c" + QByteArray::number(i) + ">&amp;&#65;</c" + QByteArray::number(i) + ">";
        bytes += "</value></panel></tovi>";
        const XmlPreCheck::Result result = XmlPreCheck::Check(bytes);
        QVERIFY2(result.Passed(), qPrintable(result.message));
    }

    void sizeLimit()
    {
        XmlPreCheck::Limits limits;
        // With maxBytes set to 64, "<tovi/>" is 7 bytes and passes, while the second document is 6
        // + 100 + 7 = 113 bytes and is refused.
        limits.maxBytes = 64;
        const QByteArray small = "<tovi/>";
        QVERIFY(XmlPreCheck::Check(small, limits).Passed());
        const QByteArray large = "<tovi>" + QByteArray(100, ' ') + "</tovi>";
        const XmlPreCheck::Result result = XmlPreCheck::Check(large, limits);
        QCOMPARE(result.outcome, XmlPreCheck::ocRefused);
    }

    void malformedReportsWhere()
    {
        // The scan accepts these bytes, but panel is never closed; the DOM reports the mismatch on
        // the fourth line of the bytes, where </tovi> appears.
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<tovi>\n   <panel>\n</tovi>\n";
        QDomDocument document;
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(bytes, &document);
        QVERIFY(!result.ok);
        // refused being false separates a syntax error from a limit breach.
        QVERIFY(!result.refused);
        QCOMPARE(result.line, 4);
        QVERIFY(result.column > 0);
        QVERIFY(!result.message.isEmpty());
        // The log text names the opening operation and then gives row and column.
        QVERIFY(ProjectDocument::ErrorLogText(result).startsWith(
            QStringLiteral("MainWindow::OpenProject -> XML Error: row 4, col ")));
    }

    void emptyInputIsAnError()
    {
        QDomDocument document;
        // Empty input fails without counting as a refusal.
        const ProjectDocument::ParseResult result = ProjectDocument::Parse(QByteArray(), &document);
        QVERIFY(!result.ok);
        QVERIFY(!result.refused);
    }
};

FACETRA_TEST_MAIN(TestXmlPreCheck)
#include "tst_xmlprecheck.moc"
