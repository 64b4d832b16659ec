// The overview's texts as the data file stores them, for tests that fill every one: each with its variable's name,
// its row and its place.
#pragma once

#include <string>

#include "model/SettingsRows.h"
#include "state/Document.h"

// Calls f(name, row, ref) for every text field of the overview in file order.
template <class F> void ForEachOverviewText(Document& doc, F f) {
    for (const SettingRow& row : SETTINGS_ROWS)
        for (int k = 0; k < row.repeat; ++k)
            for (const SettingField& field : row.fields) {
                if (field.format == SettingFormat::End)
                    break;
                const std::string name = field.name ? field.name : "";
                if (field.format == SettingFormat::Text && name.rfind("overview.", 0) == 0)
                    f(name, row.row, field.access(doc, k));
            }
}

// Whether the field holds a date's number: a year, a month or a day.
inline bool DateText(const std::string& name) {
    return name.find("Nen") != std::string::npos || name.find("Tsuki") != std::string::npos ||
           name.find("chousaHi") != std::string::npos;
}
