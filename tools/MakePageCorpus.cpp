// Writes the committed corpus of awkward pages that the page model is checked against (saves that settle, the
// model's tree equal to the browser's, no crash): cmake --build build --target make_page_corpus &&
// build/tools/make_page_corpus tests/page/corpus
// The pages are made from pieces of every kind the parser treats specially, drawn with a fixed seed, so the
// same corpus comes out on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Tables that the parser has to repair: stray text and tags inside tables, nested tables, cells
// without a table, and implied end tags. This list comes first in kKinds, so if every write
// succeeds its 15 entries become piece000.html to piece014.html.
const std::vector<std::string> kTables{
    "<TABLE><TR><TD>Cell</TD>&nbsp;</TR></TABLE><FONT>Love Ann</FONT>",
    "<table>x<tr>y<td>z</td>w</tr>v</table>",
    "<table><tr><td><table><tr><td>in</td></tr></table>stray</td></tr></table>",
    "<table><caption>c</caption><colgroup><col></colgroup><tr><th>h</th></tr></table>",
    "<table><font color=red>fostered</font><tr><td>a</td></tr></table>",
    "<td>orphan cell</td>",
    "<table><tr><td>a<td>b<tr><td>c</table>",
    "text before<table> <tr> <td>ws</td> </tr> </table>after",
    "<table><tbody><tr><td>1</td></tr><tfoot><tr><td>f</td></tr></table>",
    "<p>para<table><tr><td>in p</td></tr></table>",
    "<table><b>bold<tr><td>x</td></tr></b></table>",
    "<table><tr><td>cell</td></tr>stray &amp; more<tr><td>two</td></tr></table>",
    "<table><input type=hidden><input type=text><tr><td>i</td></tr></table>",
    "<table><tr><td><font>in font</font></td><td><img src=a.gif></td></tr></table>",
    "<table><table><tr><td>double</td></tr></table></table>",
};

// Formatting and other elements closed in the wrong order, plus two pages with a legacy doctype.
// The two-line string near the end is adjacent literals joined into one entry, not two.
const std::vector<std::string> kMisnested{
    "<b><i>x</b>y</i>",
    "<a href=\"a\">x<a href=\"b\">y</a>",
    "<font><p>a</font>b</p>",
    "<b><p>x</b>y</p>",
    "<A HREF=\"a\">x<TABLE><A HREF=\"b\">y</A></TABLE></A>",
    "<A HREF=\"a\">x<TABLE><TR><TD><A HREF=\"b\">y</A></TD></TR></TABLE>z</A>",
    "<b>1<i>2<u>3</b>4</i>5</u>",
    "<a><b><big><code><em><font><i><nobr><s>x</a>y",
    "<font size=5><font color=red><font face=Arial>deep</font></font></font>",
    "<b><b><b><b>many</b></b></b></b>",
    "<nobr>a<nobr>b</nobr>",
    "<p><b><i>x<p>y",
    "<div><b>open</div>after",
    "<font color=blue>a<div>b</font>c</div>",
    "</b>stray end</i></font>",
    "<ul><li>a<li>b</ul><ol><li>c</ol>",
    "<dl><dt>t<dd>d</dl>",
    "<p>a<div>b</div>c</p>",
    "<button>a<button>b</button>",
    "<select><option>a<option>b<b>bold</b></select>",
    "<form><input value=\"x\"><form>inner</form></form>",
    "<ruby>a<rt>b<rp>c</ruby>",
    "<image src=x.gif>",
    "<li>loose<li>items",
    "<h1>a<h2>b</h1>c</h2>",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><p>quirks<table><tr><td>in "
    "p</td></tr></table>",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"><p>quirks<table><tr><td>in p</td></tr></table>",
};

// Elements whose content is raw or escapable text, including script and comment tricks. The \r and
// \n escapes put real carriage-return and line-feed bytes into the page.
const std::vector<std::string> kRawText{
    "<script>if (a < b && c > d) {}</script>",
    "<script><!--<script></script>--></script>",
    "<script>x = '<!--<script>'; y = 1;</script><p>after the script</p>",
    "<script><!-- old </script>",
    "<style>p > b { color: red }</style>",
    "<xmp><b>not bold</b> &amp;</xmp>",
    "<iframe><p>not a paragraph</iframe>",
    "<noembed><b>x</b></noembed>",
    "<noframes>f</noframes>",
    "<title>a<b>b &amp; c</title>",
    "<textarea>\nline one\nline two</textarea>",
    "<textarea>&lt;x&gt; &amp;</textarea>",
    "<pre>\n\npre text</pre>",
    "<listing>\nlisting</listing>",
    "<noscript><b>no script</b></noscript>",
    "<template><td>x</td><tr><td>y</td></tr></template>",
    "<script>a\r\nb\rc</script>",
    "<style>/* </sty */ b {}</style>",
};

// SVG and MathML content, including HTML elements that break out of foreign content and mixed-case
// names.
const std::vector<std::string> kForeign{
    "<svg viewBox=\"0 0 10 10\"><circle r=\"5\"/><foreignObject><p>x</p></foreignObject></svg>",
    "<math><mi>x</mi><annotation-xml encoding=\"text/html\"><p>y</p></annotation-xml></math>",
    "<svg><title>t</title><desc><b>d</b></desc></svg>",
    "<svg><![CDATA[a<b]]>c</svg>",
    "<math><mtext><b>x</b></mtext></math>",
    "<svg><p>breakout</p></svg>",
    "<svg><font color=red>breaks out</font></svg>",
    "<svg><font>stays in</font></svg>",
    "<svg><linearGradient gradientUnits=\"x\"><stop/></linearGradient></svg>",
    "<math definitionURL=\"x\"><mi xlink:href=\"y\">z</mi></math>",
    "<svg><script>a<b</script></svg>",
    "<svg><style>b{}</style></svg>",
    "<svg><clippath></clippath><FOREIGNOBJECT><b>a</b></FOREIGNOBJECT></svg>",
};

// Named and numeric character references in text and attributes, including ones without a
// semicolon, unknown ones, ones out of range and surrogates.
const std::vector<std::string> kReferences{
    "&amp; &lt; &gt; &quot; &nbsp; &copy &notin; &notit; &AMP &amp",
    "FOO&#11111111111;ZOO",
    "&#0; &#x80; &#x9F; &#128; &#150; &#x81;",
    "&#xD800; &#xDFFF; &#x110000; &#xFFFE; &#x10FFFF;",
    "&#65; &#x1F600; &#; &#x; &#xZ; &# ;",
    "<a title=\"&copy=x &notit; &#0; &amp\" href=\"?a=1&b=2\">attr refs</a>",
    "&#13; &#x0D; a&#10;b &#9;",
    "&#x7F; &#1; &#x0C;",
    "&NotANamedEntity; &ampx &lt3",
    "<p title='single &apos; \"double\"'>q</p>",
};

// Comments, including malformed and bogus ones, and comments placed inside tables.
const std::vector<std::string> kComments{
    "<!-- a -- b -->",
    "<!--->",
    "<!-->",
    "<!--x--!>after",
    "<?php echo 1 ?>",
    "<!x>",
    "</ x>",
    "<table><!--c--><tr><!--r--><td>a</td></tr></table>",
    "<!---->",
    "<!-- <!-- nested -->",
    "<!--\r\nwindows\r\n-->",
    "<!--a-->b<!--c-->",
};

// Legacy card-style markup with uppercase tags, unquoted attributes, non-ASCII text and bare
// carriage returns.
const std::vector<std::string> kCard{
    "<FONT FACE=\"Arial\" SIZE=5 COLOR=\"#FF0000\">Happy Birthday</FONT><BR>",
    "<IMG SRC=\"rose.gif\" WIDTH=40 HEIGHT=40>",
    "<P ALIGN=center>Grüße 😀 ñ café über</P>",
    "<DIV ALIGN=\"center\"><A HREF=\"Page2.html\">Next Page</A></DIV>",
    "<FONT SIZE=3>Dear <B>Ann</B>,</FONT><BR CLEAR=\"all\">",
    "\n  text with  spaces \n",
    "a\r\nb\rc",
    "<p title=\"a\rb\">cr in attribute</p>",
    "<CENTER><FONT FACE=\"Comic Sans MS\">日本語 العربية עברית</FONT></CENTER>",
    "<hr><br/><br></br>",
    "<p>a</p></p>",
    "<span style=\"color:red\">s</span>",
};

// Head contents, used only inside the structured wrapper in page(). The empty entry gives an empty
// head.
const std::vector<std::string> kHeads{
    "",
    "<meta charset=\"iso-8859-1\">",
    "<base href=\"x/\"><link rel=stylesheet href=a.css>",
    "<title>Card</title>text in head",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<style>b{}</style><script>1</script>",
    "<noscript><link rel=x></noscript>",
};

// Doctypes that start a mixed page. The empty entry means the page has no doctype, which happens
// once in seven picks.
const std::vector<std::string> kDoctypes{
    "",
    "<!DOCTYPE html>",
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
    "<!DOCTYPE html garbage>",
    "<!DOCTYPE html SYSTEM 'about:legacy-compat'>",
    "<!doctype html PUBLIC 'a\"b'>",
};

// Page endings, appended once per mixed page. Like kHeads and kDoctypes, this list is not in
// kKinds, so it never gets a piece file of its own.
const std::vector<std::string> kEndings{
    "",
    "</BODY></HTML>",
    "</body></html>\n",
    "</body>\n<!--after body-->\n</html>\n<!--after html--> trailing text",
    "</html><p>after html</p>",
    "<plaintext>rest <b>is</b> text </plaintext></body>",
    "<frameset><frame src=a.html></frameset>",
};

// The order here sets the numbering of the piece files. page() also uses this list to choose a
// kind before it chooses an entry.
const std::vector<const std::vector<std::string>*> kKinds{&kTables,     &kMisnested, &kRawText, &kForeign,
                                                          &kReferences, &kComments,  &kCard};

// Every random draw comes from one engine, in the order page() makes them. Reordering those calls,
// or adding an entry to any list, changes every page that comes after it.
class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string page() {
        std::string html = pick(kDoctypes);
        // Half of the pages get an explicit html, head and body wrapper. The rest leave those
        // elements for the parser to imply.
        const bool structured = chance(2);
        if (structured)
            html += "<HTML><HEAD>" + pick(kHeads) + "</HEAD><BODY BGCOLOR=\"#FFFFFF\">";
        // number(6) returns 0 to 5, so each page has 2 to 7 pieces.
        const int pieces = 2 + number(6);
        for (int i = 0; i < pieces; ++i)
            html += pick(*kKinds[std::size_t(number(int(kKinds.size())))]);
        html += pick(kEndings);
        // One page in twelve gets a NUL byte. The "\0"s literal is a one-byte std::string; a plain
        // "\0" would be read as an empty C string and insert nothing. The position is drawn from 0
        // to size−1, so the byte always lands before the last character.
        if (chance(12))
            html.insert(std::size_t(number(int(html.size()))), "\0"s);
        // One page in ten gets these three bytes in front of everything, ahead of the doctype.
        if (chance(10))
            html = "\xEF\xBB\xBF" + html;
        // One page in eight gets these bytes appended after the ending.
        if (chance(8))
            html += " caf\xE9 \x93q\x94 \x81";
        return html;
    }

private:
    // Returns a value from 0 to below−1 inclusive, so below must be at least 1.
    int number(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    // chance(n) is true with odds of 1 in n. For example, chance(2) is true half the time.
    bool chance(int oneIn) { return number(oneIn) == 0; }
    const std::string& pick(const std::vector<std::string>& list) {
        return list[std::size_t(number(int(list.size())))];
    }

    std::mt19937 random_;
};

// Binary mode writes carriage returns, line feeds and NUL bytes exactly as generated. The function
// returns false if the file could not be opened or written.
bool write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_corpus <folder>\n");
        // A wrong argument count exits with 2, so it can be told apart from a normal run.
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // This overload of create_directories throws on failure instead of returning an error code.
    std::filesystem::create_directories(folder);
    int written = 0;
    // Every piece once on a page of its own, then random mixtures.
    for (const auto* kind : kKinds)
        for (const std::string& piece : *kind) {
            char name[32];
            // The piece number comes from the count of writes so far. This keeps the numbering
            // continuous across kinds, from piece000 upward, rather than restarting for each list.
            std::snprintf(name, sizeof name, "piece%03d.html", written);
            written += write(folder / name, piece) ? 1 : 0;
        }
    // The fixed seed is what makes the mixed pages come out the same on every run.
    Generator generator(12);
    // This loop writes mixed000.html to mixed299.html.
    for (int i = 0; i < 300; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "mixed%03d.html", i);
        written += write(folder / name, generator.page()) ? 1 : 0;
    }
    // The count covers only successful writes. The exit status is 0 even when some writes failed.
    std::printf("%d pages\n", written);
    return 0;
}
