/*
 * Lists the penetration nodes whose rows are printed and writes the plot-data file from them. The
 * header's row count is the size of the same node list that the rows are drawn from. Each row
 * gives a depth and four method results at one node.
 */
#include "PlotData.h"

#include <algorithm>
#include <charconv>

#include "CommonSteps.h"

namespace veldo {

// Takes every step-th node from 0, then the last node if the stride missed it. Example: last 10,
// step 3 gives 0, 3, 6, 9, 10.
std::vector<int> printedNodes(const EngineState& S)
{
    const int last = lastNode(S); // point P is node N
    const int step = std::max(S.PRINT_STEP, 1);
    std::vector<int> nodes;
    for (int k = 0; k <= last; k += step)
        nodes.push_back(k);
    if (nodes.back() != last)
        nodes.push_back(last);
    return nodes;
}

std::string freeFormatIntegers(const std::vector<int>& values)
{
    std::string text;
    for (int v : values) {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        text += ' ';
        text.append(buf, r.ptr);
    }
    return text;
}

void WRITE_PLOT_HEADER(EngineState& S, int seriesCount)
{
    // Counted from printedNodes, so it matches the node list the rows are drawn from.
    const int rows = static_cast<int>(printedNodes(S).size());
    S.plot.line(freeFormatIntegers({seriesCount, rows, S.UNIT_SYSTEM, S.SELECTED_METHOD}));
}

void WRITE_PLOT_ROW(EngineState& S, MethodIndex index, int k)
{
    const MethodIndex col = index;
    const auto node = static_cast<size_t>(k);
    // A number too wide for its field widens it: the plot data never holds asterisks.
    S.plot.line(fmt("2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3",
                    {k * S.INCREMENT, S.METHOD_SKIN[col][node], S.METHOD_END_BEARING[col][node],
                     S.METHOD_ULTIMATE[col][node], S.METHOD_UNIT_FRICTION[col][node]},
                    Overflow::Widen));
}

} // namespace veldo
