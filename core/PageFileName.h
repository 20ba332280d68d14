#pragma once

#include <QString>

// The file of a card's page in its folder: "wgcard.html" for page 1, "Page<n>.html" for the others.
QString PageFileName(int pageNumber);
