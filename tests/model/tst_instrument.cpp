/*
 * Checks the instrument catalogue: for each kind of instrument, its display name, screen size,
 * page count, face offset and face scale. It also checks the order of the model-name lists, lookup
 * of types and models by their exact names, and the exceptions thrown when an Instrument is read
 * through the wrong alternative. Each data-driven slot pairs a _data table with a body that QTest
 * runs once per row. QTEST compares a value against the column of that name in the current row.
 */
#include <stdexcept>

#include "model/instrument.h"
#include "support/testenvironment.h"

using namespace gui::vexa;

// Registering Instrument as a metatype lets QTest store it in a data column; addColumn<Instrument>
// needs this to compile.
Q_DECLARE_METATYPE(gui::vexa::Instrument)

class TestInstrument : public QObject
{
    Q_OBJECT

private slots:
    void catalogueRows_data()
    {
        // These column names are the keys that QTEST looks up in catalogueRows, so renaming a
        // column here breaks that lookup.
        QTest::addColumn<Instrument>("instrument");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QPoint>("faceOffset");
        QTest::addColumn<QSize>("faceSize");
        QTest::addColumn<bool>("standardScale");

        // A face size of 0x0 with standardScale false marks an instrument with no Tovi face. Only
        // Tovi 57 and Tovi 80 expect the standard scale; Altimeter 80 has a face size but not the
        // standard scale.
        QTest::newRow("Vexa I") << Instrument(VexaModel::vmI) << "Vexa I" << QSize(480, 272) << 1
                                << QPoint(-33, -28) << QSize(0, 0) << false;
        QTest::newRow("Tovi 57") << Instrument(ToviModel::tm57) << "Tovi 57" << QSize(220, 176) << 1
                                 << QPoint(-52, -63) << QSize(313, 300) << true;
        QTest::newRow("Tovi 80") << Instrument(ToviModel::tm80) << "Tovi 80" << QSize(220, 176) << 1
                                 << QPoint(-90, -103) << QSize(380, 380) << true;
        QTest::newRow("Tovi Altimeter 80")
            << Instrument(ToviModel::tmAltimeter80) << "Tovi Altimeter 80" << QSize(220, 126) << 1
            << QPoint(-101, -225) << QSize(411, 401) << false;
        // Type 1 and type 2 models have an empty display name and a zero face offset. The 3.5
        // model is the only row with two pages.
        QTest::newRow("type 1, 3.5") << Instrument(Type1Model::t1Model35) << "" << QSize(240, 320)
                                     << 2 << QPoint(0, 0) << QSize(0, 0) << false;
        QTest::newRow("type 2 portrait")
            << Instrument(Type2Model::t2Serin70Portrait) << "" << QSize(600, 800) << 1
            << QPoint(0, 0) << QSize(0, 0) << false;
        QTest::newRow("type 2 landscape")
            << Instrument(Type2Model::t2Serin84Landscape) << "" << QSize(800, 600) << 1
            << QPoint(0, 0) << QSize(0, 0) << false;
        // A Tovi model number outside the catalogue still shows its type, with '?' for the model,
        // and gets an empty screen.
        QTest::newRow("unknown Tovi model")
            << Instrument::FromValues(itTovi, 7) << "Tovi ?" << QSize(0, 0) << 1 << QPoint(0, 0)
            << QSize(0, 0) << false;
        // A default-constructed Instrument is the invalid one. Every catalogue function must still
        // answer for it, with empty or zero values and one page.
        QTest::newRow("invalid") << Instrument() << "" << QSize(0, 0) << 1 << QPoint(0, 0)
                                 << QSize(0, 0) << false;
    }

    void catalogueRows()
    {
        QFETCH(Instrument, instrument);
        QFETCH(QString, display);
        QCOMPARE(DisplayName(instrument), display);
        QTEST(ScreenSize(instrument), "screen");
        QTEST(PageCount(instrument), "pages");
        QTEST(FaceOffset(instrument), "faceOffset");
        QTEST(ToviFaceSize(instrument), "faceSize");
        QTEST(ToviStandardScale(instrument), "standardScale");
    }

    void modelListsInCatalogueOrder()
    {
        // The lists follow catalogue order, not alphabetical order: type 1 gives "80" before
        // "3.5".
        QCOMPARE(ModelNames(itVexa), QStringList({"I"}));
        QCOMPARE(ModelNames(itType1), QStringList({"80", "3.5"}));
        QCOMPARE(ModelNames(itType2), QStringList({"Serin 8.4 Landscape", "Serin 8.4 Portrait",
                                                   "Serin 7.0 Landscape", "Serin 7.0 Portrait"}));
        QCOMPARE(ModelNames(itTovi), QStringList({"57", "80", "Altimeter 80"}));
        QVERIFY(ModelNames(itInvalid).isEmpty());
        // An int that names no type, such as 42, gives an empty list instead of throwing.
        QVERIFY(ModelNames(42).isEmpty());
    }

    void typeNames()
    {
        QCOMPARE(TypeName(itVexa), QStringLiteral("Vexa"));
        QCOMPARE(TypeName(itTovi), QStringLiteral("Tovi"));
        // Only Vexa and Tovi have type names. TypeByName matches exactly, so a change of case, a
        // leading blank, an empty string or an unknown word all give itInvalid. NamedTypes returns
        // just these two types.
        QVERIFY(TypeName(itType1).isEmpty());
        QVERIFY(TypeName(itType2).isEmpty());
        QVERIFY(TypeName(itInvalid).isEmpty());
        QCOMPARE(TypeByName("Vexa"), itVexa);
        QCOMPARE(TypeByName("Tovi"), itTovi);
        for (const char* pName : {"vexa", "TOVI", "", " Vexa", "Terva"})
            QCOMPARE(TypeByName(QString::fromLatin1(pName)), itInvalid);
        QCOMPARE(NamedTypes(), std::vector<InstrumentType>({itVexa, itTovi}));
    }

    void modelByNameRoundTrips()
    {
        // Every listed name must resolve to a model of the same type whose ModelName is that name,
        // which keeps the lists and the lookup in step.
        for (InstrumentType eType : {itVexa, itType1, itType2, itTovi})
        {
            for (const QString& rqsName : ModelNames(eType))
            {
                const Instrument instrument = ModelByName(eType, rqsName);
                QCOMPARE(instrument.Type(), eType);
                QCOMPARE(ModelName(instrument), rqsName);
            }
        }
        QCOMPARE(ModelByName(itTovi, "Altimeter 80"), Instrument(ToviModel::tmAltimeter80));
        // ModelValue need not equal a model's position in ModelNames: "Serin 7.0 Landscape" is at
        // index 2 of the type 2 list, yet its value is 3.
        QCOMPARE(ModelByName(itType2, "Serin 7.0 Landscape").ModelValue(), 3);
    }

    void modelByNameRejectsUnknownNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // None of these names may resolve: matching is sensitive to case and blanks, names belong
        // to one type only, and an invalid or unknown type matches nothing.
        QTest::newRow("wrong case") << int(itVexa) << "i";
        QTest::newRow("other type's model") << int(itVexa) << "57";
        QTest::newRow("empty") << int(itTovi) << "";
        QTest::newRow("trailing blank") << int(itTovi) << "80 ";
        QTest::newRow("invalid type") << int(itInvalid) << "I";
        QTest::newRow("unknown type") << 9 << "I";
    }

    void modelByNameRejectsUnknownNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        try
        {
            // Failure is signalled only by std::invalid_argument with this exact message. If the
            // call returns normally, the row fails.
            ModelByName(type, name);
            QFAIL("no exception");
        }
        catch (const std::invalid_argument& rError)
        {
            QCOMPARE(QString::fromLatin1(rError.what()),
                     QStringLiteral("Invalid instrument model."));
        }
    }

    void readingTheWrongAlternativeThrows()
    {
        // The typed getter for the alternative the instrument holds returns its model, and
        // ModelValue gives that model's number, which is 1 for tm80.
        const Instrument tovi(ToviModel::tm80);
        QCOMPARE(tovi.Tovi(), ToviModel::tm80);
        QCOMPARE(tovi.ModelValue(), 1);
        try
        {
            tovi.Vexa();
            QFAIL("no exception");
        }
        catch (const std::bad_variant_access& rError)
        {
            QCOMPARE(QString::fromLatin1(rError.what()), QStringLiteral("Unexpected index"));
        }
        QVERIFY_EXCEPTION_THROWN(tovi.Type1(), std::bad_variant_access);
        QVERIFY_EXCEPTION_THROWN(Instrument(VexaModel::vmI).Tovi(), std::bad_variant_access);
        // Even ModelValue throws on the invalid instrument, so callers must check IsValid before
        // reading any model.
        QVERIFY_EXCEPTION_THROWN(Instrument().ModelValue(), std::bad_variant_access);
        QVERIFY_EXCEPTION_THROWN(Instrument().Vexa(), std::bad_variant_access);
        // FromValues does not throw for type numbers out of range, such as -1 and 4; it returns an
        // instrument that reports itself not valid.
        QVERIFY(!Instrument::FromValues(-1, 0).IsValid());
        QVERIFY(!Instrument::FromValues(4, 0).IsValid());
    }
};

FACETRA_TEST_MAIN(TestInstrument)
#include "tst_instrument.moc"
