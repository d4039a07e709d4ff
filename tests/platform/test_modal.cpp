// The modal service: scripted answers and the recorded boxes, the pointer state.
#include "platform/ModalService.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

using namespace platform;

// Checks the modal service with a ScriptedResponder, which takes over as the current responder for
// its scope and hands back the earlier one when destroyed. MsgBox and ExecModal then return queued
// answers or run queued handlers, and the responder records the boxes and counts the dialogs.
// Answers have to be queued before the call that uses them. The last test covers the mouse
// pointer, which is application-wide state.
class TestModal : public QObject
{
    Q_OBJECT

private slots:
    void scriptedAnswersInOrder()
    {
        ScriptedResponder responder;
        responder.queueAnswer(vbCancel);
        QCOMPARE(MsgBox(QStringLiteral("a"), vbQuestion | vbOKCancel, QStringLiteral("t")), int(vbCancel));
        // The one queued answer went to the first box, so this one gets the responder's own reply,
        // vbOK.
        QCOMPARE(MsgBox(QStringLiteral("b"), vbExclamation, QStringLiteral("")), int(vbOK));
        QCOMPARE(responder.boxes().size(), std::size_t(2));
        QCOMPARE(responder.boxes()[0].style, 33);
        QCOMPARE(responder.boxes()[0].title, QStringLiteral("t"));
        QCOMPARE(responder.boxes()[1].title, QString());
    }

    void defaultTitleIsApplicationName()
    {
        ScriptedResponder responder;
        QCoreApplication::setApplicationName(QStringLiteral("basedata"));
        MsgBox(QStringLiteral("plain"));
        QCOMPARE(responder.boxes().at(0).title, QStringLiteral("basedata"));
    }

    void responderRestoredWhenScriptEnds()
    {
        ModalResponder* before = Responder();
        {
            ScriptedResponder responder;
            QCOMPARE(Responder(), static_cast<ModalResponder*>(&responder));
        }
        QCOMPARE(Responder(), before);
    }

    void unscriptedDialogIsRejected()
    {
        ScriptedResponder responder;
        QDialog dialog;
        QCOMPARE(ExecModal(dialog), int(QDialog::Rejected));
        responder.queueDialog([](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        });
        QCOMPARE(ExecModal(dialog), int(QDialog::Accepted));
        // The count includes the dialog that no handler answered: one rejected and one accepted
        // make 2.
        QCOMPARE(responder.dialogsShown(), 2);
    }

    // A shown handler runs inside the dialog's own modal loop; its value closes the dialog unless
    // it closed the dialog itself.
    void shownDialogRunsWhileModal()
    {
        ScriptedResponder responder;
        QDialog dialog;
        bool visibleAndModal = false;
        responder.queueShownDialog([&](QDialog& shown) {
            visibleAndModal = shown.isVisible() && shown.isModal();
            return 5;
        });
        responder.queueShownDialog([](QDialog& shown) {
            // The dialog closes itself with 7 here, so the 1 returned below must not replace that
            // result.
            shown.done(7);
            return 1;
        });
        QCOMPARE(ExecModal(dialog), 5);
        QVERIFY(visibleAndModal);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ExecModal(dialog), 7);
        QCOMPARE(responder.dialogsShown(), 2);
    }

    void pointerIsAStateNotAStack()
    {
        SetMousePointer(11);
        // Setting the same pointer twice must not nest. Qt's override cursors form a stack, so two
        // pushes would need two restores, yet the single 0 below has to clear the cursor.
        SetMousePointer(11);
        QCOMPARE(MousePointer(), 11);
        SetMousePointer(0);
        QCOMPARE(MousePointer(), 0);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestModal)
#include "test_modal.moc"
