// btnButton: the maker's button (YBOcx.btnButton). Event 9 Click() when pressed.
#pragma once

#include <QPushButton>

class btnButton : public QPushButton
{
    Q_OBJECT

public:
    explicit btnButton(QWidget* parent = nullptr);
    explicit btnButton(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // The caption as well; the accessible name follows it.
    void setText(const QString& caption) { setCaption(caption); }
    long BackColor() const { return m_backColor; }
    void setBackColor(long vbColour);
    // Picture number of the maker's image set (3, 5, 7, 9, 10, 14, 18); shown as a standard icon.
    int ImageType() const { return m_imageType; }
    void setImageType(int type);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool on) { QWidget::setEnabled(on); }

signals:
    void Click(); // 9

private:
    // Assistive technology reads the button's current text; a button without text is known by
    // its control name.
    void syncAccessibleName();

    long m_backColor = -1; // -1 = the style's colour
    int m_imageType = 0;
};
