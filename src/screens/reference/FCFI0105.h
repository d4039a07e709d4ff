// FCFI0105, 세무서정보: the tax offices (Tcf02), edited in one grid. The behaviour
// is GridScreen's; this file gives the screen's own data.
#pragma once

#include "screens/reference/GridScreen.h"

class FCFI0105 : public GridScreen
{
    Q_OBJECT

public:
    explicit FCFI0105(QWidget* parent = nullptr);

    // The screen's table, columns, layout and protocol data.
    static const GridScreenDef& Def();
};
