// FYFMAIN: the multiple-document main window. Its menus open the screens as child windows, its
// toolbar and the function keys send the eleven screen commands to the active screen, its title
// label and five-panel status bar show which screen is active and what the last operation gave.
#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;
class StatusBar;
class xToolbar;

class FYFMAIN : public QMainWindow
{
    Q_OBJECT

public:
    explicit FYFMAIN(QWidget* parent = nullptr);
    ~FYFMAIN() override;

    StatusBar* StsBar() const { return m_stsBar; }
    xToolbar* MyToolBar1() const { return m_toolBar; }
    QLabel* SpnTitle() const { return m_spnTitle; }
    QMdiArea* MdiArea() const { return m_mdiArea; }

    // The active child screen, or nullptr while none is active.
    QWidget* ActiveForm() const;

private:
    StatusBar* m_stsBar = nullptr;
    xToolbar* m_toolBar = nullptr;
    QLabel* m_spnTitle = nullptr;
    QMdiArea* m_mdiArea = nullptr;
};
