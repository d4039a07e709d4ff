// The statistics of the chart window, apart from its widgets: grouping a source grid's rows by
// the text of an X column with the sums of a Y column, the label sort, the span test, the two
// grid-geometry functions and the number formats the window writes.
//
// The grouping finds labels through a hash of exact texts and the sort ranks the labels once by
// collation, so a large source grid costs about a hash-map pass and one sort; the results (group
// order, sums, and the order the pairwise exchange sort gives labels that compare equal) are
// those of searching the labels one by one and of the pairwise exchange sort.
#pragma once

#include <QString>

#include <vector>

class SpreadBase;

// Groups in order of first appearance (or sorted): parallel labels and sums.
struct SSGraphGroups
{
    std::vector<QString> labels;
    std::vector<double> sums;
};

// True when the cell lies in no span, or when its span's anchor row is the cell's own row.
bool fnCell_IsSpanAnchor(const SpreadBase& grid, long col, long row);

// Walks rows 1..MaxRows of the grid: a row counts when the text of (yCol, r) with its commas
// removed is a number and its Y cell is no covered span cell; the first counted row always
// starts a group; every later counted row with a cell (any column) or an X text ending in "계"
// after trimming is a total row and skipped; the others add the value of their Y cell to the
// group of their exact X text, or start a new group at the end.
void sbGraph_Group(const SpreadBase& grid, long xCol, long yCol, SSGraphGroups& groups);

// Sorts the parallel arrays ascending by label in the order of the pairwise exchange sort: for
// i, for j > i, exchange when label i compares greater than label j. plain false compares
// without regard to case under the locale's collation, true compares exactly. Returns false
// when the arrays differ in length (nothing is changed).
bool fnArray_Sort(std::vector<QString>& labels, std::vector<double>& values, bool plain);

// True when text (blanks around it allowed) is a number: sign, digits, decimal point, exponent.
// An empty text is no number. *value receives it when given.
bool fnIsNumeric(QStringView text, double* value = nullptr);

// Length of text in bytes of the Korean ANSI code page: 1 for ASCII, 2 for every other character.
int fnAnsiLen(const QString& text);

// Height in twips of the whole grid rows that fit between the grid's top and bottom less the
// strip under it; rows counted in the grid's row unit (a data row is 10.22 units of 15 / 0.637
// twips), halves rounded to even.
long fnSS_FitHeight(const SpreadBase& grid, long bottom, long strip);
// Number of data rows the grid's height holds, less 2 when n is 1 and less n otherwise.
int fnSS_VisibleRows(const SpreadBase& grid, int n);
// The arithmetic of the two above on plain numbers (twips).
long fnSS_FitHeightTwips(long gridTop, long bottom, long strip);
int fnSS_VisibleRowsTwips(long gridHeight, int n);

// Number texts of the window: decimals places, thousands separators when grouped ("#,##0.00"
// is fnFormatNumber(v, 2, true), "0.00" is fnFormatNumber(v, 2, false)).
QString fnFormatNumber(double value, int decimals, bool grouped);
