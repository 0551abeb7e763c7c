#pragma once

namespace stavon {

// Sorts a few doubles (up to 16) ascending by <, with the comparisons and moves the standard
// library's std::sort makes for so few: an insertion sort that first compares each value
// with the first one. Values that do not compare (NaN) thus end where std::sort puts them.
// Written out because GCC 12 wrongly warns, under the sanitizers, that std::sort's inlined
// form reads beyond a small array.
inline void SortFew(double* values, int count)
{
    for (int i = 1; i < count; ++i) {
        const double value = values[i];
        if (value < values[0]) {
            for (int j = i; j > 0; --j) values[j] = values[j - 1];
            values[0] = value;
        } else {
            // values[0] is not above value, so the walk stops at 1 at the latest.
            int j = i;
            while (value < values[j - 1]) {
                values[j] = values[j - 1];
                --j;
            }
            values[j] = value;
        }
    }
}

}  // namespace stavon
