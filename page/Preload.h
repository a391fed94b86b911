#pragma once

// Loads, before the sandbox shuts the file system away, what the decoders
// would otherwise load from files the first time they need it: Qt's image
// format plugins and the libraries they bring, and the font configuration
// and standard fonts a PDF without its own fonts is drawn with. Keeps what
// the decoders say of broken files to themselves from then on.
void PreloadDecoders();
