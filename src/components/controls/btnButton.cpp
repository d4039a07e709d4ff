/*
 * Wraps a push button behind VB-style members: Qt's clicked signal is passed on as Click, and
 * captions, colours and picture numbers are turned into Qt settings. The parent-only constructor
 * delegates to the caption one, which makes the connections. Captions set through this class go
 * through setCaption, so that the accessible name is worked out again.
 */
#include "components/controls/btnButton.h"

#include "components/controls/VbColor.h"

#include <QStyle>

btnButton::btnButton(QWidget* parent) : btnButton(QString(), parent) {}

btnButton::btnButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFont(QFont(QStringLiteral("굴림"), 9));
    connect(this, &QPushButton::clicked, this, [this]() { emit Click(); });
    syncAccessibleName();
    connect(this, &QObject::objectNameChanged, this, [this] { syncAccessibleName(); });
}

void btnButton::setCaption(const QString& caption)
{
    // The base call is spelled out because the class's own setText forwards to setCaption; a plain
    // setText here would recurse without end.
    QPushButton::setText(caption);
    syncAccessibleName();
}

void btnButton::syncAccessibleName()
{
    // An empty accessible name lets Qt read the button's text itself, whenever it changes.
    setAccessibleName(text().isEmpty() ? objectName() : QString());
}

void btnButton::setBackColor(long vbColour)
{
    m_backColor = vbColour;
    QPalette p = palette();
    p.setColor(QPalette::Button, vb::toQColor(vbColour));
    setPalette(p);
}

void btnButton::setImageType(int type)
{
    m_imageType = type;
    QStyle::StandardPixmap pixmap = QStyle::SP_CustomBase;
    switch (type) {
    case 3:
        pixmap = QStyle::SP_ArrowLeft;
        break;
    case 5:
        pixmap = QStyle::SP_ArrowRight;
        break;
    case 7:
        pixmap = QStyle::SP_DialogApplyButton;
        break;
    case 9:
        pixmap = QStyle::SP_DialogCancelButton;
        break;
    case 10:
        pixmap = QStyle::SP_FileDialogContentsView;
        break;
    case 14:
        pixmap = QStyle::SP_DialogSaveButton;
        break;
    case 18:
        pixmap = QStyle::SP_BrowserReload;
        break;
    default:
        break;
    }
    // SP_CustomBase stands for "no picture": an unlisted number such as 4 leaves it in place and
    // clears the icon.
    setIcon(pixmap == QStyle::SP_CustomBase ? QIcon() : style()->standardIcon(pixmap));
}
