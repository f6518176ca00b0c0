/*
 * Prints tables about plug-ins to standard output: `describeAll` gives a row for each bundle in
 * the program folder, `describe` the names, layouts and parameters of a single one. Both gather
 * complete rows of text first and hand them to `printTable`, which needs all of them to work out
 * the column widths.
 */
#include "host/cli/Describe.h"

#include "host/Error.h"
#include "host/Settings.h"
#include "host/Text.h"
#include "host/cli/Session.h"

#include <algorithm>
#include <iostream>

namespace qlm::host {

namespace {

/// Parameters belong to an instance; any rate will do for one that is only looked at.
constexpr double kAnySampleRate = 48000;

using Row = std::vector<std::string>;

/// In characters: UTF-8 continuation bytes do not count.
size_t widthOf(std::string_view text) {
    // The letter U+00E9, stored as 0xC3 0xA9, counts once: 0xA9 & 0xC0 is 0x80, so its second byte
    // is left out.
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void printTable(const std::vector<Row>& rows) {
    constexpr size_t kGap = 2;
    // The first row sets the number of columns: there must be one, and no row may have more cells
    // than it.
    std::vector<size_t> widths(rows.front().size());
    for (const Row& row : rows)
        for (size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], widthOf(row[column]));

    for (const Row& row : rows) {
        std::string line;
        for (size_t column = 0; column < row.size(); ++column)
            line.append(row[column]).append(widths[column] - widthOf(row[column]) + kGap, ' ');
        std::cout << trimmed(line) << '\n';
    }
    // Flushed here so that a failed write shows as an Error instead of staying unnoticed in the
    // buffer.
    if (!std::cout.flush())
        throw Error("cannot write to standard output; send it to a place that has room");
}

Row rowOf(const AAX_IParameter& parameter) {
    const std::string initial(trimmed(parameter.GetStringFromValue(parameter.GetDefaultValue())));
    return {parameter.Name(), rangeOf(parameter), initial, parameter.Automatable() ? "yes" : "no",
            labelsOf(parameter)};
}

} // namespace

void describeAll() {
    std::vector<Row> rows{{"PLUGIN", "NAME", "LAYOUTS"}};
    for (const std::string& name : Bundle::namesIn(programFolder())) {
        // Each bundle has its own try, so an unusable one fills a row and the rest are still
        // listed.
        try {
            const Bundle bundle(Bundle::locate(name, programFolder()));
            rows.push_back({name, bundle.plugIn().identity.names.front(), layoutNames(bundle.plugIn())});
        } catch (const Error& error) {
            rows.push_back({name, "(unusable)", error.what()});
        }
    }
    if (rows.size() == 1)
        throw Error("no bundles in " + inQuotes(programFolder().string()) +
                    "; build them, or give the path of one");
    printTable(rows);
}

void describe(const std::string& plugIn) {
    const Bundle bundle(Bundle::locate(plugIn, programFolder()));
    const AAX_SPlugInIdentity& identity = bundle.plugIn().identity;
    std::vector<std::string> names = identity.names;
    // `unique` drops only equal neighbours, so a name that returns later in the list stays.
    names.erase(std::unique(names.begin(), names.end()), names.end());

    std::cout << names.front() << " by " << identity.manufacturer << " (" << identity.effectID << ")\n";
    printTable({{"Names:", listed(names)}, {"Layouts:", layoutNames(bundle.plugIn())}});
    std::cout << '\n';

    // The first component's layout is one that `componentFor` is sure to find. `bundle` is
    // declared earlier and so outlives the instance, which refers to its plug-in.
    const Instance instance(bundle.plugIn(), kAnySampleRate, layoutOf(bundle.plugIn().components.front()));
    std::vector<Row> rows{{"PARAMETER", "RANGE", "DEFAULT", "AUTOMATION", "LABELS"}};
    for (const AAX_IParameter* parameter : instance.effect().Parameters())
        rows.push_back(rowOf(*parameter));
    printTable(rows);
}

} // namespace qlm::host
