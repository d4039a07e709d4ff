#include "core/FYFMAIN.h"

#include "components/controls/StatusBar.h"
#include "components/controls/xToolbar.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

FYFMAIN::FYFMAIN(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FYFMAIN"));
    setWindowTitle(QStringLiteral("기준정보 시스템"));
    m_mdiArea = new QMdiArea(this);
    setCentralWidget(m_mdiArea);
    m_toolBar = new xToolbar(this);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_spnTitle = new QLabel(this);
    m_spnTitle->setObjectName(QStringLiteral("SpnTitle"));
    m_stsBar = new StatusBar(this);
    setStatusBar(m_stsBar);
}

FYFMAIN::~FYFMAIN() = default;

QWidget* FYFMAIN::ActiveForm() const
{
    QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}
