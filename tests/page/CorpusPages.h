#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pls::page::test {

// The committed corpus of awkward pages (tests/page/corpus, written by tools/MakePageCorpus.cpp).
std::vector<std::filesystem::path> corpusPages();
std::string readCorpusPage(const std::filesystem::path& page);
// A test name for the page: its file name without the extension.
std::string corpusPageName(const std::filesystem::path& page);

} // namespace pls::page::test
