#pragma once

#include <string>
#include <vector>

// Loads, before the sandbox shuts the file system away, what the decoders
// would otherwise load from files the first time they need it: Qt's image
// format plugins and the libraries they bring, the DjVu decoder's messages,
// and the PDF drawer's font configuration. Keeps what the decoders say of
// broken files to themselves from then on. Returns the folders the PDF
// drawer still reads, each time a PDF names a font it does not hold: the
// fonts' folders and Poppler's own data.
std::vector<std::string> PreloadDecoders();
