// xPanel: the maker's panel (YBOcx.xPanel): a coloured frame that holds other controls at fixed
// places, with an optional group caption at its top edge ("권한 복사").
#pragma once

#include <QFrame>

class xPanel : public QFrame
{
    Q_OBJECT

public:
    explicit xPanel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    long BackColor() const { return m_backColor; }
    void setBackColor(long vbColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    long m_backColor = 0x00E0E0E0;
};
