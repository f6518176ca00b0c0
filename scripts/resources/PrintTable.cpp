// Prints a product's parameter table as JSON, so that its config.plist need not state any of it again.

#include QLM_TABLE_HEADER

#include <iomanip>
#include <iostream>

int main() {
    // Holds the opening bracket for the first row and a comma from then on, so no comma trails the
    // last object.
    const char* separator = "[";
    for (const qlm::QLMParameterSpec& row : QLM_PRODUCT::kParameters) {
        // boolalpha makes the three comparisons below print as true or false, where a bare bool
        // would print as 1 or 0.
        std::cout << separator << std::boolalpha << R"({"name": )" << std::quoted(row.name)
                  << R"(, "minimum": )" << row.minimum << R"(, "maximum": )" << row.maximum
                  << R"(, "default": )" << row.defaultValue << R"(, "precision": )" << row.precision
                  << R"(, "unit": )" << std::quoted(row.unit) << R"(, "switch": )"
                  << (row.cast == qlm::QLMParameterSpec::Cast::kSwitch) << R"(, "whole": )"
                  << (row.cast == qlm::QLMParameterSpec::Cast::kWhole) << R"(, "logarithmic": )"
                  << (row.scale == qlm::QLMParameterSpec::Scale::kLogarithmic) << R"(, "labels": [)";
        // Each label after the first brings its own comma; a row without labels leaves an empty
        // array.
        for (size_t index = 0; index < row.labels().size(); ++index)
            std::cout << (index > 0 ? ", " : "") << std::quoted(row.labels()[index]);
        std::cout << "]}";
        separator = ",\n";
    }
    std::cout << "]\n";
}
