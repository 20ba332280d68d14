/*
 * Lists, reads and names the pages of the test corpus. These are the .html files directly inside
 * the folder PLS_PAGE_CORPUS, in sorted path order, each read whole as bytes.
 */
#include "CorpusPages.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pls::page::test {

std::vector<std::filesystem::path> corpusPages() {
    std::vector<std::filesystem::path> pages;
    std::error_code error;
    // With the error_code form, a missing folder gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(PLS_PAGE_CORPUS, error))
        if (entry.path().extension() == ".html")
            pages.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps test order and names the same on every run.
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::string readCorpusPage(const std::filesystem::path& page) {
    // The file is opened in binary mode, so its bytes arrive unchanged.
    std::ifstream in(page, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string corpusPageName(const std::filesystem::path& page) {
    return page.stem().string();
}

} // namespace pls::page::test
