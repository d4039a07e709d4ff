// FCFI0104, 우편번호관리: the postal codes (Tcfzip), searched by 시군도 시군구 읍면동, edited in one grid.
// The behaviour is GridScreen's; this file gives the screen's own data.
#pragma once

#include "screens/reference/GridScreen.h"

class FCFI0104 : public GridScreen
{
    Q_OBJECT

public:
    explicit FCFI0104(QWidget* parent = nullptr);

    // The screen's table, columns, layout and protocol data.
    static const GridScreenDef& Def();
};
