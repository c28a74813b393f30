#pragma once
#include <QByteArray>

// A look at the directory of a compound file (the container of .xls workbooks) before libfreexl
// opens it: libfreexl trusts each entry's name length and converts that many bytes from a
// 64-byte name field, reading past it when a damaged or crafted file says more. True when every
// directory entry that can be reached names at most 64 bytes (and the chain of directory
// sectors is sound); such a file may still be damaged otherwise.
bool compoundFileDirectoryIsSound(const QByteArray &file);
