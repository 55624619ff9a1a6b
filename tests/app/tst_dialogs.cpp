/*
 * Checks the editor's dialogs by building them directly and reading their widgets. It covers the
 * new-project and instrument-selection windows, which share an instrument chooser, and the about
 * window with its three tabs. Buttons are found by their text. Windows that delete themselves on
 * close are held in QPointer, and posted deferred deletes are run by hand so the test can see the
 * object is gone.
 */
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>

#include "app/dialogabout.h"
#include "app/dialoginstrument.h"
#include "app/dialognew.h"
#include "app/instrumentchooser.h"
#include "support/testenvironment.h"

using namespace gui;

namespace
{

// Collects every item text of a combo box in order, so whole lists can be compared at once.
QStringList Texts(const QComboBox* pBox)
{
    QStringList texts;
    for (int i = 0; i < pBox->count(); ++i)
        texts << pBox->itemText(i);
    return texts;
}

// Returns the first push button among all descendants whose text matches exactly, or null when
// none does.
QPushButton* Button(const QWidget& rWidget, const QString& rqsText)
{
    for (QPushButton* pButton : rWidget.findChildren<QPushButton*>())
        if (pButton->text() == rqsText)
            return pButton;
    return nullptr;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void newProjectWindow()
    {
        DialogNew dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Project"));
        // Equal minimum and maximum sizes mean the window is fixed at 300 by 200.
        QCOMPARE(dialog.size(), QSize(300, 200));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("Untitled"));
        QVERIFY(Button(dialog, "OK"));
        QVERIFY(Button(dialog, "Cancel"));
    }

    // Both instrument windows offer the same boxes.
    void instrumentAndModelBoxes_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::newRow("new project") << true;
        QTest::newRow("instrument selection") << false;
    }

    void instrumentAndModelBoxes()
    {
        QFETCH(bool, newProject);
        // The unique_ptr owns whichever dialog is built. The chooser pointer points into that
        // dialog, so it is valid only while pDialog lives.
        std::unique_ptr<QDialog> pDialog;
        InstrumentChooser* pChooser = nullptr;
        if (newProject)
        {
            auto* pNew = new DialogNew;
            pChooser = pNew->Chooser();
            pDialog.reset(pNew);
        }
        else
        {
            auto* pSelection = new DialogInstrument;
            pChooser = pSelection->Chooser();
            pDialog.reset(pSelection);
        }
        QComboBox* pInstrument = pChooser->InstrumentBox();
        QComboBox* pModel = pChooser->ModelBox();
        QCOMPARE(Texts(pInstrument), QStringList({"Vexa", "Tovi"}));
        // Item data holds the instrument type number, 0 for the first entry and 3 for the second,
        // not the row index.
        QCOMPARE(pInstrument->itemData(0, Qt::UserRole).toInt(), 0);
        QCOMPARE(pInstrument->itemData(1, Qt::UserRole).toInt(), 3);
        QCOMPARE(Texts(pModel), QStringList({"I"}));
        // An instrument with a single model shows it in a disabled box.
        QVERIFY(!pModel->isEnabled());

        // Switching instrument refills the model box at once, without running an event loop.
        pInstrument->setCurrentIndex(1);
        QCOMPARE(Texts(pModel), QStringList({"57", "80", "Altimeter 80"}));
        QVERIFY(pModel->isEnabled());
        pModel->setCurrentIndex(2);
        // The third model row selects the altimeter model of the second instrument type.
        const vexa::Instrument chosen = pChooser->SelectedInstrument();
        QCOMPARE(chosen.Type(), vexa::itTovi);
        QVERIFY(chosen.Tovi() == vexa::ToviModel::tmAltimeter80);

        // Switching back restores the single-model list and disables the box again, so the chooser
        // does not keep the earlier model.
        pInstrument->setCurrentIndex(0);
        QCOMPARE(Texts(pModel), QStringList({"I"}));
        QVERIFY(!pModel->isEnabled());
        QCOMPARE(pChooser->SelectedInstrument().Type(), vexa::itVexa);
    }

    void emptyNameIsUntitled()
    {
        DialogNew dialog;
        // An empty name field gives the default name, while any other text is returned as typed.
        dialog.NameEdit()->clear();
        QCOMPARE(dialog.ProjectName(), QStringLiteral("Untitled"));
        dialog.NameEdit()->setText("Panel A");
        QCOMPARE(dialog.ProjectName(), QStringLiteral("Panel A"));
    }

    void newProjectWindowFinishesAndGoes()
    {
        // The dialog deletes itself on close, so a QPointer is used; it turns null when the object
        // is destroyed.
        QPointer<DialogNew> pDialog = new DialogNew;
        pDialog->show();
        QSignalSpy finished(pDialog.data(), &QDialog::finished);
        // Clicking OK finishes the dialog synchronously with result 1, so the spy already holds
        // the signal.
        Button(*pDialog, "OK")->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        // Delete-on-close only posts a deferred delete. Sending posted DeferredDelete events runs
        // it now, so the pointer can be checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pDialog.isNull());
    }

    void instrumentSelectionWindow()
    {
        DialogInstrument dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Instrument Selection"));
        QCOMPARE(dialog.minimumSize(), QSize(300, 150));
        // Unlike the new-project window this one is not deleted on close, so it can live on the
        // stack.
        QVERIFY(!dialog.testAttribute(Qt::WA_DeleteOnClose));
        QSignalSpy finished(&dialog, &QDialog::finished);
        Button(dialog, "Cancel")->click();
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
    }

    void aboutWindow()
    {
        QPointer<DialogAbout> pDialog = new DialogAbout;
        QCOMPARE(pDialog->windowTitle(), QStringLiteral("About"));
        QCOMPARE(pDialog->size(), QSize(450, 400));
        QCOMPARE(pDialog->minimumSize(), pDialog->maximumSize());
        QTabWidget* pTabs = pDialog->Tabs();
        QCOMPARE(pTabs->count(), 3);
        QCOMPARE(pTabs->tabText(0), QStringLiteral("Facetra"));
        QCOMPARE(pTabs->tabText(1), QStringLiteral("Help"));
        QCOMPARE(pTabs->tabText(2), QStringLiteral("Qt License"));

        // Reads the plain text of a tab, whose widget is a text browser.
        auto text = [pTabs](int i)
        { return qobject_cast<QTextBrowser*>(pTabs->widget(i))->toPlainText(); };
        // The current year must appear in the first and third tabs.
        const QString qsYear = QString::number(QDate::currentDate().year());
        QVERIFY(text(0).contains("2.1.1"));
        QVERIFY(text(0).contains("Orvalis d.o.o. All rights reserved."));
        QVERIFY2(!text(0).contains(".."), qPrintable(text(0)));
        QVERIFY(text(0).contains(qsYear));
        QVERIFY(!text(1).isEmpty());
        QVERIFY(text(2).contains("5.15.2"));
        QVERIFY(text(2).contains(qsYear));
        for (int i = 0; i < 3; ++i)
        {
            auto* pBrowser = qobject_cast<QTextBrowser*>(pTabs->widget(i));
            QVERIFY(pBrowser->isReadOnly());
            QVERIFY(pBrowser->openExternalLinks());
            // A leftover %1, %2 or %3 means a placeholder in the page text was never filled by an
            // argument.
            QVERIFY2(!text(i).contains(QRegularExpression("%[1-3]")), qPrintable(text(i)));
        }
        QVERIFY(pDialog->testAttribute(Qt::WA_DeleteOnClose));
        pDialog->show();
        pDialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pDialog.isNull());
    }

    void missingResourceGivesEmptyText()
    {
        // A resource path that does not exist gives an empty string.
        QCOMPARE(DialogAbout::ResourceText(":no/such/page.html"), QString());
    }
};

FACETRA_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
