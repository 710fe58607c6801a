#pragma once
// Where the file system itself is not durable (the web page keeps its files in memory and copies
// them to the browser's storage on request), a committed write is not saved until this is called.
// Elsewhere the operating system takes care of it and this does nothing.
void FlushToDurableStorage();
