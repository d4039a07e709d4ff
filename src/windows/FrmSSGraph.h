// FrmSSGraph: the statistics chart window. It groups the rows of a caller's spreadsheet grid by
// the text of an X column with the sums of a Y column, lists the groups with their shares in its
// result grid SS_TXT, and draws them as a line, bar or pie chart (chtGraph) that the user pages,
// turns, re-colours, prints and saves as a JPEG file. A stand-alone window owned by the main
// window, shown modeless; closing it only hides it.
//
// Callers use the two public operations sbDisp_SS_Graph_Init (fill and show) and
// sbSet_SSGraph_Close (release and hide). The controls are reachable by their names for the
// tests and the screen reader; the handlers are public so that tests drive them as the events do.
// Notices and the overwrite question go through the message window (fnMsgScr_Show), the colour
// and file dialogs through the platform's modal service.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;
class SpreadBase;
class SSGraphChart;
class fpSpread;
class xPanel;

class FrmSSGraph : public QWidget
{
    Q_OBJECT

public:
    // Chart kinds as the option buttons give them.
    static constexpr int KindLine = 0;
    static constexpr int KindBar = 1;
    static constexpr int KindPie = 5;

    // Owned by the main window (gfrmMain) when there is one.
    explicit FrmSSGraph(QWidget* owner = nullptr);
    ~FrmSSGraph() override;

    // --- public operations ---------------------------------------------------------------------
    // Groups the grid's rows (X column xCol, Y column yCol), fills the result grid, totals and
    // chart, and shows the window. The source grid's cursor row and column are left where the
    // grouping last set them; nothing else of it changes. The last argument is not read.
    void sbDisp_SS_Graph_Init(SpreadBase& grid, long xCol, long yCol, const QString& title,
                              const QString& xCaption, const QString& yCaption, bool sort,
                              const QString& reserved = QString());
    // Erases the groups, hides the editor button and hides the window.
    void sbSet_SSGraph_Close();

    // --- state ---------------------------------------------------------------------------------
    const std::vector<QString>& GraphX() const { return msGraphX; }
    const std::vector<double>& GraphY() const { return mdGraphY; }
    const std::vector<double>& GraphRatio() const { return mdGraphRatio; }
    const std::vector<long>& GraphColor() const { return mlGraphColor; }
    long LineColor() const { return mlLineColor; }
    double SumY() const { return mdSumY; }
    double MaxY() const { return mdMaxY; }
    double MinY() const { return mdMinY; }
    double PointCnt() const { return mdPointCnt; }
    int MaxXLen() const { return miMaxXLen; }
    QString XTitle() const { return msXTitle; }
    QString YTitle() const { return msYTitle; }
    QString LastSaveDir() const { return msLastSaveDir; }
    QString ScrollTag() const { return m_scrollTag; }

    // Print goes to this PDF file instead of the default printer when set.
    void setPrinterOutputFile(const QString& pdfPath) { m_printerOutputFile = pdfPath; }

    // --- controls ------------------------------------------------------------------------------
    fpSpread* SS_TXT() const { return m_ssTxt; }
    SSGraphChart* chtGraph() const { return m_cht; }
    QLabel* lblSS_SUM(int i) const { return m_lblSum[std::size_t(i)]; }
    QLabel* lblRemPie() const { return m_lblRemPie; }
    QPushButton* cmdScroll(int i) const { return m_cmdScroll[std::size_t(i)]; }
    QLabel* lblScroll(int i) const { return m_lblScroll[std::size_t(i)]; }
    QScrollBar* sclScroll() const { return m_sclScroll; }
    QTimer* tmeScroll() const { return m_tmeScroll; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdSaveJPG() const { return m_cmdSaveJPG; }
    QToolButton* cmdSS_Reload() const { return m_cmdReload; }
    QCheckBox* chkView3D() const { return m_chk3D; }
    QCheckBox* chkViewValue() const { return m_chkValue; }
    QCheckBox* chkViewCross() const { return m_chkCross; }
    QCheckBox* chkViewAuto() const { return m_chkAuto; }
    QComboBox* cboValueType() const { return m_cboType; }
    QComboBox* cboValueRatio() const { return m_cboRatio; }
    QRadioButton* optType(int i) const { return m_optType[std::size_t(i)]; }
    QPushButton* cmdCLOSE() const { return m_cmdClose; }
    QPushButton* cmdShowEdit() const { return m_cmdShowEdit; }
    QFrame* lneX() const { return m_lneX; }
    QFrame* lneY() const { return m_lneY; }
    QFrame* lneStart() const { return m_lneStart; }
    QFrame* fmeViewCross() const { return m_fmeCross; }
    QLabel* lblViewCross(int i) const { return m_lblCross[std::size_t(i)]; }
    QFrame* shpViewCross(int i) const { return m_shpCross[std::size_t(i)]; }
    xPanel* xPanel1() const { return m_xPanel1; }
    xPanel* xPanel2() const { return m_xPanel2; }
    QFrame* picSS_SUM() const { return m_picSum; }
    QFrame* picScroll() const { return m_picScroll; }
    QFrame* picOption() const { return m_picOption; }
    QFrame* fmeScroll() const { return m_fmeScroll; }

    // --- procedures and handlers ---------------------------------------------------------------
    int fnGraph_GetType() const;
    void sbGraph_Clear();
    void sbGraph_SetPageSize(int& pageSize);
    void sbGraph_Draw(int kind);
    void sbGraph_FillSeries(int kind);
    void sbScroll_Init(int kind, int pageSize);
    void sbScroll_Move(int index);
    void sbScroll_Apply(int value);
    void sbScroll_ShowPage();
    void sbGraph_Set3D(bool on);
    void sbGraph_ShowValue(bool on);
    void sbGraph_SetValueType(int listIndex);
    void sbGraph_SetValueFormat(int listIndex);
    void sbGraph_AutoOption(bool on);
    void sbCross_ShowValue(QString& xText, QString& yText);
    void sbCross_Visible(bool on);

    void tmeScroll_Timer();
    void cmdScroll_Click(int index);
    void cmdSS_Reload_Click();
    void chtGraph_OnMouseMove(int shift, int x, int y);
    void chtGraph_OnClick();
    void SS_TXT_Click(int col, int row);
    void cmdPrint_Click();
    void cmdSaveJPG_Click();
    void cmdShowEdit_Click();
    // Before the window unloads: releases the groups and hides it; true (cancel) when the close
    // comes from the window's close box, false when the program closes it.
    bool Form_QueryUnload(bool fromCloseBox);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void Form_Resize();
    void sbCombo_Init();
    void focusChart(bool onlyWhenVisible = true);
    bool crossShown() const;
    void placeStartLine();
    void placeRemPie();
    void placeXHead();
    void chartHeight();
    void blockBackColour(long col1, long col2, long row1, long row2, long colour);
    int pointsPerPage() const;

    // The groups and their totals.
    std::vector<QString> msGraphX;
    std::vector<double> mdGraphY;
    std::vector<double> mdGraphRatio;
    std::vector<long> mlGraphColor;
    long mlLineColor = 0x0000FFFF;
    double mdSumY = 0;
    double mdMaxY = 0;
    double mdMinY = 0;
    double mdPointCnt = 0;
    int miMaxXLen = 0;
    QString msXTitle;
    QString msYTitle;
    // Paging, saving and cross-hair state of the window's life.
    // Not 16 bits: a chart of more than 32,767 points pages to its end as well.
    int miLastScroll = 0;
    QString msLastSaveDir;
    double mvLastCrossX = 0;
    double mvLastCrossY = 0;
    QString m_scrollTag;
    QString m_printerOutputFile;

    xPanel* m_xPanel1 = nullptr;
    xPanel* m_xPanel2 = nullptr;
    fpSpread* m_ssTxt = nullptr;
    QLabel* m_lblXHead = nullptr;  // the X caption across the headers of columns 1 and 2
    QLabel* m_lblNoHead = nullptr; // "NO" over the corner, the row numbers' header
    QFrame* m_picSum = nullptr;
    std::array<QLabel*, 2> m_lblSum{};
    QToolButton* m_cmdReload = nullptr;
    SSGraphChart* m_cht = nullptr;
    QLabel* m_lblRemPie = nullptr;
    QFrame* m_fmeCross = nullptr;
    std::array<QLabel*, 2> m_lblCross{};
    std::array<QFrame*, 2> m_shpCross{};
    QFrame* m_lneX = nullptr;
    QFrame* m_lneY = nullptr;
    QFrame* m_lneStart = nullptr;
    QFrame* m_picScroll = nullptr;
    QPushButton* m_cmdSaveJPG = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    std::array<QPushButton*, 10> m_cmdScroll{};
    std::array<QLabel*, 3> m_lblScroll{};
    QScrollBar* m_sclScroll = nullptr;
    QFrame* m_fmeScroll = nullptr;
    std::array<QFrame*, 3> m_imgScroll{};
    QFrame* m_picOption = nullptr;
    QCheckBox* m_chk3D = nullptr;
    QCheckBox* m_chkValue = nullptr;
    QComboBox* m_cboType = nullptr;
    QComboBox* m_cboRatio = nullptr;
    QCheckBox* m_chkCross = nullptr;
    std::array<QRadioButton*, 3> m_optType{};
    QCheckBox* m_chkAuto = nullptr;
    QPushButton* m_cmdShowEdit = nullptr;
    QPushButton* m_cmdClose = nullptr;
    std::array<QFrame*, 2> m_imgOption{};
    QFrame* m_picOptionIn = nullptr;
    QTimer* m_tmeScroll = nullptr;
};
