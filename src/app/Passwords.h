#pragma once
#include <QString>

// The operators' stored passwords (OperList.F_PassWord).
//
// SavePass stores a salted, deliberately slow one-way hash (Argon2id in libsodium's string form,
// "$argon2id$..."), so the database never gives a password back, not even to the program.
// CheckPass also accepts the forms older databases hold: the empty text (the empty password of a
// new "admin") and the reversible "p1:" encoding of earlier versions. A login that succeeds with
// one of those re-stores the password as a hash (PassNeedsRestore).
QString SavePass(const QString &password);

// True when `typed` is the password `stored` stands for. A stored text that is damaged, cut or in
// no known form fits no typed text, not even the empty one.
bool CheckPass(const QString &stored, const QString &typed);

// True when `stored` is not a hash of the present strength: after a successful login the
// password is to be stored anew with SavePass.
bool PassNeedsRestore(const QString &stored);
