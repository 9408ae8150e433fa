// The in-app addresses where a search result opens in full, built as the interface builds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orlenta::content::search {

// application/x-www-form-urlencoded, as URLSearchParams writes a value.
std::string form_encode(std::string_view value);

// As the interface's encodeURIComponent.
std::string uri_component_encode(std::string_view value);

// "/library?" followed by name=value pairs, values form-encoded.
std::string library_address(const std::vector<std::pair<std::string_view, std::string_view>>& parameters);

struct ReferenceRange {
  std::string start;  // "BOOK.C.V"
  std::string end;
};

// The reader address of the ranges in an edition: /read/<BOOK>/<chapter>?translation=<edition>
// &passage=<ranges, START or START-END, joined by ";">, the parameter values URI-encoded.
// `ranges` is not empty and its references are canonical.
std::string reader_address(const std::vector<ReferenceRange>& ranges, std::string_view edition);

}  // namespace orlenta::content::search
