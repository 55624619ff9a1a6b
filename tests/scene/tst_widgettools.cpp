/*
 * Tests the page's tool panel: which align buttons, position fields and size label are enabled for
 * a given selection and align mode, what the buttons do to item positions and the undo stack, and
 * how grid, snap, align mode and scale settings are saved in QSettings and read back by the next
 * page. Each test builds a fresh ToolsFixture, which owns a test model and a shown page whose
 * Tools() panel is under test. Items are added through the page and selected through its scene.
 * The panel is judged only by its widgets' state.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"
#include "scene/widgettools.h"
#include "support/testenvironment.h"
#include "support/testmodel.h"

using gui::FacetraGraphicsItem;
using gui::WidgetPage;
using gui::WidgetTools;
using testsupport::TestModel;

namespace
{

struct ToolsFixture
{
    // Members are built in declaration order, so the model must come first, the page (built from
    // the model's first page) next, and the tools reference last, since it points into the page.
    TestModel model;
    WidgetPage page{model.Pages().first(), &model};
    WidgetTools& tools = *page.Tools();

    ToolsFixture()
    {
        page.resize(900, 620);
        page.show();
        // A window that never gets exposed only gives a warning, so the test goes on and its own
        // checks decide the outcome.
        if (!QTest::qWaitForWindowExposed(&page))
        {
            qWarning("The page window was not shown.");
        }
    }

    // Creates an item of the given kind through the model, places it in scene coordinates and only
    // then adds it to the page, so the page sees the item at its final position.
    FacetraGraphicsItem* Add(int iKind, const QPoint& rqpPos)
    {
        FacetraGraphicsItem* pItem = model.CreateItem(iKind);
        pItem->setPos(rqpPos);
        page.AddItem(pItem);
        return pItem;
    }

    // Selects the first n of three placed items through the scene.
    QList<FacetraGraphicsItem*> SelectItems(int n)
    {
        // All three items are always placed, kinds 6, 5, 6 at (10, 10), (100, 40) and (220, 130);
        // n only decides how many of them, in this order, get selected, so SelectItems(0) still
        // adds three items. buttonsAlignAndDistribute depends on these exact positions.
        const QList<FacetraGraphicsItem*> items{Add(6, QPoint(10, 10)), Add(5, QPoint(100, 40)),
                                                Add(6, QPoint(220, 130))};
        // Clearing first means exactly items[0] to items[n-1] end up selected, whatever adding the
        // items selected.
        page.Scene()->clearSelection();
        for (int i = 0; i < n; ++i)
        {
            items[i]->setSelected(true);
        }
        return items;
    }

    // Counts the enabled buttons, or returns -1 when an enabled button follows a disabled one. For
    // the pattern on, on, off, on, n is 2 when index 3 is reached, so the result is -1; a result
    // of 6 therefore means exactly the first six buttons are on.
    int EnabledButtons() const
    {
        int n = 0;
        const QList<QToolButton*> buttons = tools.Buttons();
        for (int i = 0; i < buttons.size(); ++i)
        {
            if (buttons[i]->isEnabled())
            {
                // Enabled buttons are always the first ones.
                if (i != n)
                {
                    // -1 never matches an expected count, so a gap in the enabled run fails the
                    // comparison.
                    return -1;
                }
                ++n;
            }
        }
        return n;
    }
};

QString Stored(const char* pKey)
{
    return QSettings().value(pKey).toString();
}

} // namespace

class TestWidgetTools : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every fixture starts from default settings; tests that
    // need stored values write them after this.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Button order matters to the other tests: index 0 is top, 1 left, 3 right and 6 vertical
    // distribution. In the mode box, "To selection" carries the data value 1 and "To screen" the
    // value 0.
    void controls()
    {
        ToolsFixture f;
        const QList<QToolButton*> buttons = f.tools.Buttons();
        const QStringList tips{"Align Top Edges",       "Align Left Edges",
                               "Align Bottom Edges",    "Align Right Edges",
                               "Vertical Center",       "Horizontal Center",
                               "Vertical Distribution", "Horizontal Distribution"};
        QCOMPARE(buttons.size(), tips.size());
        for (int i = 0; i < tips.size(); ++i)
        {
            QCOMPARE(buttons[i]->toolTip(), tips[i]);
        }
        QComboBox* pMode = f.tools.AlignModeBox();
        QCOMPARE(pMode->count(), 2);
        QCOMPARE(pMode->itemText(0), QString("To selection"));
        QCOMPARE(pMode->itemData(0).toInt(), 1);
        QCOMPARE(pMode->itemText(1), QString("To screen"));
        QCOMPARE(pMode->itemData(1).toInt(), 0);
        QCOMPARE(pMode->currentText(), QString("To selection"));

        QCOMPARE(f.tools.PositionX()->minimum(), -10000);
        QCOMPARE(f.tools.PositionY()->maximum(), 10000);
        QCOMPARE(f.tools.PositionX()->singleStep(), 10);
        // A 480 x 272 screen allows 24 grid columns and 13 rows.
        QCOMPARE(f.tools.GridX()->maximum(), 24);
        QCOMPARE(f.tools.GridY()->maximum(), 13);
        QCOMPARE(f.tools.GridX()->value(), 1);
        QCOMPARE(f.tools.GridX()->size(), QSize(40, 25));
        QCOMPARE(f.tools.GridBox()->text(), QString("Show grid"));
        QCOMPARE(f.tools.SnapBox()->text(), QString("Snap to grid"));
        QVERIFY(f.tools.GridBox()->checkState() == Qt::Unchecked);
        // Only Tovi standard-scale pages have the scale switch.
        QVERIFY(f.tools.ScaleBox() == nullptr);
    }

    // Each row gives the selection count, the align mode and the expected count of leading enabled
    // buttons. With one item, "To selection" enables nothing and "To screen" enables the six align
    // and centre buttons. Two items enable six buttons in either mode. Only the three-item row
    // enables all eight, distribution included.
    void buttonEnabling_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("enabled");
        QTest::newRow("none") << 0 << "To screen" << 0;
        QTest::newRow("one to selection") << 1 << "To selection" << 0;
        QTest::newRow("one to screen") << 1 << "To screen" << 6;
        QTest::newRow("two to selection") << 2 << "To selection" << 6;
        QTest::newRow("two to screen") << 2 << "To screen" << 6;
        QTest::newRow("three") << 3 << "To selection" << 8;
    }

    void buttonEnabling()
    {
        QFETCH(int, selected);
        QFETCH(QString, mode);
        QFETCH(int, enabled);
        ToolsFixture f;
        f.SelectItems(selected);
        // The mode is set after selecting, so the enabling must also follow mode changes and not
        // only selection changes.
        f.tools.AlignModeBox()->setCurrentText(mode);
        QCOMPARE(f.EnabledButtons(), enabled);
        QCOMPARE(f.tools.AlignModeBox()->isEnabled(), selected > 0);
        QCOMPARE(f.tools.PositionX()->isEnabled(), selected == 1);
        // isVisibleTo the page looks at the label's own hidden state inside the page, apart from
        // whether the page window is shown.
        QCOMPARE(f.tools.SizeLabel()->isVisibleTo(&f.page), selected == 1);
        // With no selection or several selected items, the position fields fall back to 0 and the
        // size label is cleared.
        if (selected != 1)
        {
            QCOMPARE(f.tools.PositionX()->value(), 0);
            QCOMPARE(f.tools.PositionY()->value(), 0);
            QVERIFY(f.tools.SizeLabel()->text().isEmpty());
        }
    }

    // One item selected: "To selection" leaves every button off, switching
    // to "To screen" enables the six align and centre buttons, and back.
    void modeSwitchReenables()
    {
        ToolsFixture f;
        f.SelectItems(1);
        QCOMPARE(f.EnabledButtons(), 0);
        f.tools.AlignModeBox()->setCurrentText("To screen");
        QCOMPARE(f.EnabledButtons(), 6);
        // A mode change is saved at once, as the displayed text, under WidgetTools/Align.
        QCOMPARE(Stored("WidgetTools/Align"), QString("To screen"));
        f.tools.AlignModeBox()->setCurrentText("To selection");
        QCOMPARE(f.EnabledButtons(), 0);
        QCOMPARE(Stored("WidgetTools/Align"), QString("To selection"));
    }

    // The buttons drive the scene's align, centre and distribute, each one
    // undo step; "To screen" aligns to the screen's edges.
    void buttonsAlignAndDistribute()
    {
        ToolsFixture f;
        const QList<FacetraGraphicsItem*> items = f.SelectItems(3);
        QUndoStack& rStack = *f.page.UndoStack();
        // Steps are counted from here because adding and selecting the items may already have
        // pushed undo steps.
        const int iSteps = rStack.count();

        f.tools.Buttons()[1]->click(); // Align Left Edges, to the selection
        for (FacetraGraphicsItem* pItem : items)
        {
            QCOMPARE(pItem->x(), 10.0);
        }
        QCOMPARE(rStack.count(), iSteps + 1);

        f.tools.AlignModeBox()->setCurrentText("To screen");
        f.tools.Buttons()[0]->click(); // Align Top Edges, to the screen
        for (FacetraGraphicsItem* pItem : items)
        {
            QCOMPARE(pItem->y(), 0.0);
        }
        f.tools.Buttons()[3]->click(); // Align Right Edges, to the screen
        // Aligning right to the screen sets x to 480 minus the item's width; this expects the
        // first item to be 40 wide, and reads the second item's width from the item.
        QCOMPARE(items[0]->x(), 480.0 - 40);
        QCOMPARE(items[1]->x(), 480.0 - items[1]->GetSize().width());
        QCOMPARE(rStack.count(), iSteps + 3);

        // Three undos reverse the three button clicks, so the middle item is back at its placed
        // (100, 40).
        rStack.undo();
        rStack.undo();
        rStack.undo();
        QCOMPARE(items[1]->pos(), QPointF(100, 40));

        // Distribute vertically: the middle item moves between the others.
        f.tools.Buttons()[6]->click();
        QVERIFY(items[1]->y() != 40.0);
        QCOMPARE(items[0]->y(), 10.0);
        QCOMPARE(items[2]->y(), 130.0);
    }

    // Grid, snapping and the mode are stored as decimal text and read back by
    // the next page; snapping needs the grid shown.
    void settingsPersist()
    {
        {
            ToolsFixture f;
            f.tools.GridX()->setValue(3);
            f.tools.GridY()->setValue(2);
            QCOMPARE(Stored("WidgetTools/GridX"), QString("3"));
            QCOMPARE(Stored("WidgetTools/GridY"), QString("2"));
            f.tools.SnapBox()->setChecked(true);
            // Check boxes are saved as the decimal text of their check state, so "2" is
            // Qt::Checked and "0" is Qt::Unchecked.
            QCOMPARE(Stored("WidgetTools/Snap"), QString("2"));
            QVERIFY(!f.page.Scene()->IsSnapping()); // no grid shown yet
            f.tools.GridBox()->setChecked(true);
            QCOMPARE(Stored("WidgetTools/Grid"), QString("2"));
            QVERIFY(f.page.Scene()->IsSnapping());
            QVERIFY((f.page.Scene()->GridLineCount() > 0));
            f.tools.AlignModeBox()->setCurrentText("To screen");
        }
        // The first fixture is gone here; the stored value is still a string, not an integer.
        QCOMPARE(QSettings().value("WidgetTools/Grid").type(), QVariant::String);

        // A new page reads every saved value in its constructor, so the grid lines and snapping
        // are already on before anything is clicked.
        ToolsFixture f;
        QVERIFY(f.tools.GridBox()->isChecked());
        QVERIFY(f.tools.SnapBox()->isChecked());
        QCOMPARE(f.tools.GridX()->value(), 3);
        QCOMPARE(f.tools.GridY()->value(), 2);
        QCOMPARE(f.tools.AlignModeBox()->currentText(), QString("To screen"));
        QVERIFY((f.page.Scene()->GridLineCount() > 0)); // shown at construction
        QVERIFY(f.page.Scene()->IsSnapping());

        f.tools.GridBox()->setChecked(false);
        QVERIFY(!(f.page.Scene()->GridLineCount() > 0));
        QVERIFY(!f.page.Scene()->IsSnapping());
        QCOMPARE(Stored("WidgetTools/Grid"), QString("0"));
    }

    // "many" is no number and falls back to 1, "400" is clamped to 13, "7" is no check state and
    // leaves the grid off, and an unknown mode text falls back to "To selection".
    void badStoredValuesFallBack()
    {
        QSettings settings;
        settings.setValue("WidgetTools/GridX", "many");
        settings.setValue("WidgetTools/GridY", "400");
        settings.setValue("WidgetTools/Grid", "7");
        settings.setValue("WidgetTools/Align", "sideways");
        ToolsFixture f;
        QCOMPARE(f.tools.GridX()->value(), 1);
        QCOMPARE(f.tools.GridY()->value(), 13); // clamped to the spin box range
        QVERIFY(!f.tools.GridBox()->isChecked());
        QCOMPARE(f.tools.AlignModeBox()->currentText(), QString("To selection"));
    }

    void scaleSwitchOnToviStandardPage()
    {
        // Saved before the page exists, so the new switch starts checked from the stored "2".
        QSettings().setValue("WidgetTools/Scale", "2");
        TestModel model(gui::vexa::Instrument(gui::vexa::ToviModel::tm57));
        WidgetPage page(model.Pages().first(), &model);
        auto* pScale = new testsupport::TestScale;
        // The scale item is set after the page is built, and the switch must still take effect on
        // it.
        page.Scene()->SetScaleItem(pScale);
        QCheckBox* pBox = page.Tools()->ScaleBox();
        QVERIFY(pBox != nullptr);
        QCOMPARE(pBox->text(), QString("Enable scale editing"));
        QVERIFY(pBox->isChecked());
        QVERIFY(page.Tools()->ScaleEditing());
        pBox->setChecked(false);
        QVERIFY(!pScale->isEnabled());
        QVERIFY(!page.Tools()->ScaleEditing());
        QCOMPARE(Stored("WidgetTools/Scale"), QString("0"));
        pBox->setChecked(true);
        QVERIFY(pScale->isEnabled());

        // An altimeter page gets no scale switch.
        TestModel altimeter(gui::vexa::Instrument(gui::vexa::ToviModel::tmAltimeter80));
        WidgetPage altimeterPage(altimeter.Pages().first(), &altimeter);
        QVERIFY(altimeterPage.Tools()->ScaleBox() == nullptr);
        // Without the switch nothing keeps the scale from being edited.
        QVERIFY(altimeterPage.Tools()->ScaleEditing());
    }
};

// The macro makes the process headless and points the settings store at a temporary directory
// before the tests run, so the QSettings calls above never touch the user's settings.
FACETRA_TEST_MAIN(TestWidgetTools)
#include "tst_widgettools.moc"
