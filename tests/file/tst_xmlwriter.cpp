/*
 * Checks the exact bytes the XML writer puts into a QBuffer: the declaration line, nesting,
 * indentation, attribute order, escaping and text encoding. Elements are written through Open,
 * Close, Text and Empty calls, and Finish or the writer's destruction completes the output. That
 * is why several slots scope the writer in a block before reading the buffer. Escape is also
 * tested on its own, over rows of markup, control characters, non-characters and surrogates.
 */
#include <QBuffer>
#include <QDomDocument>
#include <QTextCodec>
#include <QXmlStreamReader>

#include "file/xmlwriter.h"
#include "support/testenvironment.h"

class TestXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    // In newline mode each element starts its own line, indented three spaces per open level.
    // Attributes are sorted (instrument before model), and text and attribute values are escaped.
    // An element opened and closed with nothing between still takes two lines.
    void nestedDocumentInNewlineMode()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            XmlWriter writer(&buffer);
            writer.SetNewlineMode(true);
            writer.OpenElement("tovi", {{"model", "I"}, {"instrument", "Vexa"}});
            writer.OpenElement("panel");
            writer.TextElement("text", "A&B <C> \"q\" 'a'");
            writer.EmptyElement("unit", {{"key", "km"}, {"group", "Distance"}});
            writer.TextElement("x", "12", {{"b", "2"}, {"a", "1&"}});
            writer.CloseElement("panel");
            writer.OpenElement("aliens");
            writer.CloseElement("aliens");
            writer.TextElement("engine-type", "Generic Engine");
            writer.CloseElement("tovi");
        }
        QCOMPARE(QString::fromUtf8(buffer.data()),
                 QStringLiteral("<?xml version=\"1.0\"?>\n"
                                "<tovi instrument=\"Vexa\" model=\"I\">\n"
                                "   <panel>\n"
                                "      <text>A&amp;B &lt;C&gt; &quot;q&quot; &apos;a&apos;</text>\n"
                                "      <unit group=\"Distance\" key=\"km\"/>\n"
                                "      <x a=\"1&amp;\" b=\"2\">12</x>\n"
                                "   </panel>\n"
                                "   <aliens>\n"
                                "   </aliens>\n"
                                "   <engine-type>Generic Engine</engine-type>\n"
                                "</tovi>\n"));
    }

    // Without newline mode only the declaration ends in a newline, and Finish adds none.
    void withoutNewlineModeEverythingFollowsTheDeclarationOnOneLine()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        XmlWriter writer(&buffer);
        writer.OpenElement("a");
        writer.TextElement("b", "t");
        writer.EmptyElement("c");
        writer.CloseElement("a");
        writer.Finish();
        QCOMPARE(buffer.data(), QByteArray("<?xml version=\"1.0\"?>\n<a><b>t</b><c/></a>"));
    }

    // Newline mode switched on after an element was written still makes Finish end that line, and
    // a second Finish adds nothing.
    void finishEndsAnUnfinishedLine()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        XmlWriter writer(&buffer);
        writer.EmptyElement("a");
        writer.SetNewlineMode(true);
        writer.Finish();
        writer.Finish();
        QCOMPARE(buffer.data(), QByteArray("<?xml version=\"1.0\"?>\n<a/>\n"));
    }

    // Closing an element that was never opened writes its tag at indent zero, and the next element
    // stays at zero as well.
    void closingMoreThanOpenedKeepsTheIndentEmpty()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        XmlWriter writer(&buffer);
        writer.SetNewlineMode(true);
        writer.CloseElement("a");
        writer.EmptyElement("b");
        writer.Finish();
        QCOMPARE(buffer.data(), QByteArray("<?xml version=\"1.0\"?>\n</a>\n<b/>\n"));
    }

    // Markup characters become entities, including the ampersand of an existing entity. Tab, LF
    // and CR are kept, while other C0 controls and NUL are dropped and 0x7F is kept. U+FFFE,
    // U+FFFF and a lone high surrogate are dropped, while a complete surrogate pair passes.
    void escape_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Oil temp."
                               << "Oil temp.";
        QTest::newRow("markup") << "<a & 'b' > \"c\""
                                << "&lt;a &amp; &apos;b&apos; &gt; &quot;c&quot;";
        QTest::newRow("entity escaped once") << "&lt;"
                                             << "&amp;lt;";
        QTest::newRow("tab, line feed, carriage return kept") << "a\tb\nc\rd"
                                                              << "a\tb\nc\rd";
        QTest::newRow("control characters left out")
            << QString("a") + QChar(0x01) + "b" + QChar(0x1F) + "c" + QChar(0x7F) + "d"
            << QString("abc") + QChar(0x7F) + "d";
        QTest::newRow("nul left out") << QString(QChar(0)) + "x"
                                      << "x";
        QTest::newRow("non-characters left out")
            << QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b"
            << "ab";
        QTest::newRow("lone surrogate left out") << QString("a") + QChar(0xD800) + "b"
                                                 << "ab";
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("surrogate pair kept") << emoji << emoji;
        QTest::newRow("per mille kept")
            << QString::fromUtf8("\xE2\x80\xB0 ") << QString::fromUtf8("\xE2\x80\xB0 ");
    }

    void escape()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(XmlWriter::Escape(input), expected);
    }

    // A control character typed into a label must not make the saved project
    // unreadable.
    void controlCharactersStillGiveAReadableDocument()
    {
        // Both QXmlStreamReader and QDomDocument must accept the output. The 0x02 in the attribute
        // and the 0x01 and 0x1B in the text are dropped, while '<' is escaped and comes back as
        // '<'.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            XmlWriter writer(&buffer);
            writer.SetNewlineMode(true);
            writer.OpenElement("root", {{"name", QString::fromUtf8("x\x02y")}});
            writer.TextElement("text", QString("a") + QChar(0x01) + QChar(0x1B) + "b<");
            writer.CloseElement("root");
        }
        // The stream reader is strict about characters XML cannot hold.
        QXmlStreamReader reader(buffer.data());
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

        QDomDocument document;
        QString error;
        QVERIFY2(document.setContent(buffer.data(), true, &error), qPrintable(error));
        QCOMPARE(document.documentElement().attribute("name"), QStringLiteral("xy"));
        QCOMPARE(document.documentElement().firstChildElement("text").text(),
                 QStringLiteral("ab<"));
    }

    // Without a codec, text is written as UTF-8, so the per mille and degree signs appear as their
    // UTF-8 byte sequences.
    void textIsUtf8()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            XmlWriter writer(&buffer);
            writer.TextElement("unit", QString::fromUtf8("\xE2\x80\xB0 \xC2\xB0"));
        }
        QVERIFY(buffer.data().endsWith("<unit>\xE2\x80\xB0 \xC2\xB0</unit>"));
    }

    // Sorting is by code point, so uppercase B (0x42) comes before a (0x61), and 'a' comes before
    // 'ab', which it prefixes.
    void attributesSortedByCodePoint()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            XmlWriter writer(&buffer);
            writer.EmptyElement("e", {{"b", "1"}, {"a", "2"}, {"B", "3"}, {"ab", "4"}});
        }
        QVERIFY(buffer.data().endsWith("<e B=\"3\" a=\"2\" ab=\"4\" b=\"1\"/>"));
    }

    // Given a codec, the declaration names its encoding and text is encoded with it, so the degree
    // sign becomes the single byte B0.
    void codecNamesItsEncoding()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextCodec* pCodec = QTextCodec::codecForName("ISO-8859-1");
        QVERIFY(pCodec != nullptr);
        {
            XmlWriter writer(&buffer, pCodec);
            writer.TextElement("t", QString::fromUtf8("\xC2\xB0"));
        }
        QCOMPARE(buffer.data(), QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                           "<t>\xB0</t>"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
FACETRA_TEST_MAIN(TestXmlWriter)
#include "tst_xmlwriter.moc"
