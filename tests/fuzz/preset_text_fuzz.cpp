    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
A    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
y    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
y    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
k    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
k    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
#    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
#    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
8    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
C    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
"    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
L    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
L    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
V    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
M    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
F    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
T    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
O    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
I    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
8    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
*    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
{    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
<    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
2    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
&    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
[    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
]    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
%    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
K    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
A    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
P    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
[    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
1    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
]    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
P    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
-    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
k    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
j    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
S    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
U    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
T    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
F    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
8    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
8    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
*    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
+    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
2    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
-    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
2    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
[    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
]    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
&    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
8    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
!    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
k    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
/    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
A    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
'    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
b    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
k    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
h    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
'    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
'    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
c    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
[    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
]    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
w    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
'    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
'    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
,    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
p    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
g    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
m    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
[    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
z    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
_    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
i    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
x    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
]    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
.    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
v    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
l    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
!    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
=    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
f    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
s    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
d    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
:    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
a    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
b    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
o    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
(    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
)    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
e    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
t    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
u    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
r    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
n    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
     // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
0    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
;    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
}    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();

    // The program's own text reads back to a program that writes the same
    // text again (values keep six significant digits).
    const auto written = p.get_preset_text (index, ',');
    p.set_preset_text (written, index, ',', false);
    if (p.get_preset_text (index, ',') != written)
        std::abort();
