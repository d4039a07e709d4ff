// FCFI0101, 업무분류정보: the business categories (Tcfupmu), edited in one grid. The behaviour
// is GridScreen's; this file gives the screen's own data.
#pragma once

#include "screens/reference/GridScreen.h"

class FCFI0101 : public GridScreen
{
    Q_OBJECT

public:
    explicit FCFI0101(QWidget* parent = nullptr);

    // The screen's table, columns, layout and protocol data.
    static const GridScreenDef& Def();
};
