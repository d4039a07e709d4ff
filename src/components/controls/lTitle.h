// lTitle: the maker's caption label (YBOcx.lTitle). Placement only; it names the control it
// captions (setBuddy), which gives that control its accessible name.
#pragma once

#include <QLabel>

class lTitle : public QLabel
{
    Q_OBJECT

public:
    explicit lTitle(QWidget* parent = nullptr);
    explicit lTitle(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // Colour scheme number of the maker (3 = the dark caption on the light panel colour).
    int ColorType() const { return m_colorType; }
    void setColorType(int type);
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long vbColour);
    long BackColor() const { return m_backColor; }
    void setBackColor(long vbColour);
    // Makes the label the caption of control: the label's text becomes its accessible name.
    void setBuddy(QWidget* control);

private:
    void applyPalette();

    int m_colorType = 0;
    long m_foreColor = 0x00000000;
    long m_backColor = 0x00E0E0E0;
};
