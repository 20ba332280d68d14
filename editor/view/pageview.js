// The program's own script in the displayed page. It runs in an isolated world (page scripts are off), reports
// the user's input with node paths and offsets, and applies the program's changes so that the page stays equal
// to the program's document model. A node path is the list of child indexes from the document down.
(function () {
    "use strict";

    function pathOf(node) {
        const path = [];
        while (node && node.parentNode) {
            path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
            node = node.parentNode;
        }
        return path;
    }

    function nodeAt(path) {
        let node = document;
        for (const index of path) {
            node = node && node.childNodes[index];
        }
        return node || null;
    }

    function elementOf(node) {
        return node && node.nodeType !== Node.ELEMENT_NODE ? node.parentElement : node;
    }

    function isEmptyBox(rect) {
        return rect.width === 0 && rect.height === 0 && rect.left === 0 && rect.top === 0;
    }

    // The box of one character of a text node, or null.
    function characterBox(node, index) {
        if (index < 0 || index >= node.length) {
            return null;
        }
        const range = document.createRange();
        range.setStart(node, index);
        range.setEnd(node, index + 1);
        const box = range.getBoundingClientRect();
        return isEmptyBox(box) ? null : box;
    }

    // Where a caret stands when the engine gives no box for it (at the end of a line's text, or between nodes):
    // after what comes before the point, else before what comes after it, else at its container.
    function edgeBox(node, offset) {
        let before = null;
        let after = null;
        if (node.nodeType === Node.TEXT_NODE) {
            before = characterBox(node, offset - 1);
            after = characterBox(node, offset);
        } else {
            const previous = node.childNodes[offset - 1];
            const next = node.childNodes[offset];
            // After a line break the caret stands on the next line, not at the end of the one before.
            before = previous && previous.nodeName !== "BR" && (previous.nodeType === Node.TEXT_NODE ? characterBox(previous, previous.length - 1)
                                                                        : boxOf(previous));
            after = next && (next.nodeType === Node.TEXT_NODE ? characterBox(next, 0) : boxOf(next));
        }
        if (before) {
            return {left: before.right, top: before.top, height: before.height};
        }
        if (after) {
            return {left: after.left, top: after.top, height: after.height};
        }
        const box = boxOf(elementOf(node));
        return box ? {left: box.left, top: box.top, height: box.height} : null;
    }

    function boxOf(element) {
        if (!element || element.nodeType !== Node.ELEMENT_NODE) {
            return null;
        }
        const box = element.getBoundingClientRect();
        return isEmptyBox(box) ? null : box;
    }

    // The caret rectangle of a collapsed point, in the view's client coordinates.
    function caretRect(node, offset) {
        if (!node) {
            return null;
        }
        const range = document.createRange();
        try {
            range.setStart(node, offset);
        } catch (e) {
            return null;
        }
        range.collapse(true);
        let rect = range.getBoundingClientRect();
        if (isEmptyBox(rect)) {
            rect = edgeBox(node, offset);
        }
        if (!rect) {
            return null;
        }
        return {x: Math.round(rect.left), y: Math.round(rect.top), height: Math.round(rect.height)};
    }

    // The nearest element around the node that lays its content out in lines of its own.
    function blockOf(node) {
        for (let element = elementOf(node); element; element = element.parentElement) {
            if (!getComputedStyle(element).display.startsWith("inline")) {
                return element;
            }
        }
        return null;
    }

    // Where the line that the caret at a point stands in starts or ends as laid out, wrapped lines included;
    // null when the engine cannot tell (the line is out of view).
    function lineEdge(node, offset, forward) {
        const caret = caretRect(node, offset);
        const block = blockOf(node);
        if (!caret || !block || caret.height <= 0) {
            return null;
        }
        const box = block.getBoundingClientRect();
        const x = forward ? box.right - 1 : box.left + 1;
        const range = document.caretRangeFromPoint(x, caret.y + caret.height / 2);
        if (!range || !block.contains(range.startContainer)) {
            return null;
        }
        const end = forward ? pastSpacesThatTakeNoRoom(range.startContainer, range.startOffset)
                            : range.startOffset;
        return {path: pathOf(range.startContainer), offset: end};
    }

    // Spaces typed at the end of a line take no room there, and the engine's caret stops before them; what is
    // typed after End goes after them, as they were typed. A line that wraps at a space is left as it is: past
    // that space is the next line.
    function pastSpacesThatTakeNoRoom(node, offset) {
        if (node.nodeType !== Node.TEXT_NODE || !/^[ \t\r\n]+$/.test(node.data.substring(offset))) {
            return offset;
        }
        const here = caretRect(node, offset);
        const after = caretRect(node, node.length);
        return here && after && Math.abs(here.y - after.y) < 1 ? node.length : offset;
    }

    // Scrolls the page at once (not smoothly) by up to dy pixels; returns how far it went.
    function scrollBy(dy) {
        const before = window.scrollY;
        window.scrollTo({top: before + dy, behavior: "instant"});
        return window.scrollY - before;
    }

    // Whether a caret rectangle stands on a line below (down) or above the caret's line.
    function onOtherLine(rect, caret, down) {
        const middle = caret.y + caret.height / 2;
        return down ? rect.y >= middle : rect.y + rect.height <= middle;
    }

    // The caret at the column x on the line above or below the caret, scrolled into sight; the caret itself
    // when there is no such line.
    function lineAcross(node, offset, x, down) {
        let caret = caretRect(node, offset);
        let y = down ? caret.y + caret.height + 1 : caret.y - 1;
        if (y < 0 || y >= window.innerHeight) {
            y -= scrollBy(y < 0 ? y - caret.height : y - window.innerHeight + caret.height);
            caret = caretRect(node, offset);
        }
        // Line boxes touch, but blocks keep margins between them: look on until a line is found.
        for (; y >= 0 && y < window.innerHeight; y += down ? 2 : -2) {
            const range = document.caretRangeFromPoint(x, y);
            const rect = range && caretRect(range.startContainer, range.startOffset);
            if (rect && onOtherLine(rect, caret, down)) {
                return range;
            }
        }
        return null;
    }

    // The caret a screen above or below, where the page scrolled by a screen puts the same column and height.
    function screenAcross(node, offset, x, down) {
        const caret = caretRect(node, offset);
        const screen = window.innerHeight - caret.height;
        const moved = scrollBy(down ? screen : -screen);
        const rest = (down ? screen : -screen) - moved;
        const y = Math.min(Math.max(caret.y + caret.height / 2 + rest, 0), window.innerHeight - 1);
        return document.caretRangeFromPoint(x, y);
    }

    // Where a caret key that only the layout can answer takes the caret at a point: the edges of its line
    // as laid out, or up and down by a line or a screen keeping to the column (-1: the caret's own). Null
    // when the engine cannot tell.
    function caretStep(node, offset, move, column) {
        const caret = caretRect(node, offset);
        if (!caret || caret.height <= 0) {
            return null;
        }
        if (move === "lineStart" || move === "lineEnd") {
            const edge = lineEdge(node, offset, move === "lineEnd");
            return edge && Object.assign(edge, {column: caret.x});
        }
        const x = Math.min(Math.max(column >= 0 ? column : caret.x, 0), window.innerWidth - 1);
        const down = move === "lineDown" || move === "screenDown";
        const range = move.startsWith("screen") ? screenAcross(node, offset, x, down)
                                                : lineAcross(node, offset, x, down);
        if (!range) {
            return {path: pathOf(node), offset: offset, column: x};
        }
        return {path: pathOf(range.startContainer), offset: range.startOffset, column: x};
    }

    function pointAt(x, y) {
        const range = document.caretRangeFromPoint(x, y);
        if (!range) {
            return {path: [], offset: -1, rect: null};
        }
        return {path: pathOf(range.startContainer), offset: range.startOffset,
                rect: caretRect(range.startContainer, range.startOffset)};
    }

    // The text selection when it holds text: a drag over text, or a Shift+click, ends in a click, and what it
    // selected stays the selection.
    function textSelection() {
        const s = window.getSelection();
        if (!s.anchorNode || s.isCollapsed || s.toString() === "") {
            return null;
        }
        return {anchor: {path: pathOf(s.anchorNode), offset: s.anchorOffset},
                focus: {path: pathOf(s.focusNode), offset: s.focusOffset}};
    }

    function report(event) {
        const target = elementOf(event.target);
        return {target: pathOf(target), tag: target ? target.tagName : "", x: event.clientX, y: event.clientY,
                button: event.button};
    }

    // A name the page's parser takes (say "ann@example.org" from "<ann@example.org>") can be one that
    // createElement refuses; an element of another name keeps the view's tree node for node the page's.
    function newElement(tag) {
        try {
            return document.createElement(tag);
        } catch (e) {
            return document.createElement("pls-unnamed");
        }
    }

    function build(shape) {
        if (shape.text !== undefined) {
            return document.createTextNode(shape.text);
        }
        if (shape.comment !== undefined) {
            return document.createComment(shape.comment);
        }
        const element = newElement(shape.tag);
        for (const [name, value] of shape.attributes || []) {
            try {
                element.setAttribute(name, value);
            } catch (e) {
                // A name the browser refuses stays out of the view; the document model keeps it.
            }
        }
        const container = element.content || element;
        for (const child of shape.children || []) {
            container.appendChild(build(child));
        }
        return element;
    }

    // Changes only the characters that differ, as typing does, so the engine re-lays out as little as it can.
    function replaceText(node, data) {
        const old = node.data;
        if (old === data) {
            return;
        }
        let start = 0;
        while (start < old.length && start < data.length && old[start] === data[start]) {
            start++;
        }
        let end = 0;
        while (end < old.length - start && end < data.length - start &&
               old[old.length - 1 - end] === data[data.length - 1 - end]) {
            end++;
        }
        node.replaceData(start, old.length - start - end, data.substring(start, data.length - end));
        shiftMarks(node, start, old.length - start - end, data.length - start - end);
    }

    // The words the program marks (misspelt ones), by text node: [[start, end], ...] in UTF-16 offsets. The
    // program draws them over the view from the boxes reported here; the page itself never holds them.
    const marks = new Map();
    let marksDue = false;
    let reportedMarks = "";
    let markBridge = null;

    function setMarks(node, ranges) {
        if (ranges.length) {
            marks.set(node, ranges);
        } else {
            marks.delete(node);
        }
        marksChanged();
    }

    // Keeps the marks of a text on their words while its characters change: a mark of a changed word goes
    // until the program has checked it again.
    function shiftMarks(node, start, removed, added) {
        const ranges = marks.get(node);
        if (!ranges) {
            return;
        }
        const kept = [];
        for (const [from, to] of ranges) {
            if (to <= start) {
                kept.push([from, to]);
            } else if (from >= start + removed) {
                kept.push([from + added - removed, to + added - removed]);
            }
        }
        setMarks(node, kept);
    }

    function marksChanged() {
        if (marksDue || !markBridge) {
            return;
        }
        marksDue = true;
        // Once the changes of this turn are all in (timers do not run where page scripts are off).
        queueMicrotask(reportMarks);
    }

    // The boxes of the marked words in sight, in the view's pixels, told when they differ from the last.
    function reportMarks() {
        marksDue = false;
        const boxes = [];
        const range = document.createRange();
        for (const [node, ranges] of marks) {
            if (!node.isConnected) {
                marks.delete(node);
                continue;
            }
            for (const [from, to] of ranges) {
                if (to > node.length) {
                    continue;
                }
                range.setStart(node, from);
                range.setEnd(node, to);
                for (const box of range.getClientRects()) {
                    if (box.width > 0 && box.bottom >= 0 && box.top <= window.innerHeight) {
                        boxes.push([Math.round(box.left), Math.round(box.top), Math.round(box.width),
                                    Math.round(box.height)]);
                    }
                }
            }
        }
        const text = JSON.stringify(boxes);
        if (text !== reportedMarks) {
            reportedMarks = text;
            markBridge.markBoxes(boxes);
        }
    }

    // Typing shows at once: a key's character goes in at the program's caret as the key goes down, and the
    // program, having typed the key into its document, keeps it or has it taken back. One at a time.
    let programCaret = null; // {node, offset}: where typing goes next, as the program last said; null: unknown
    let applied = 0;         // batches of the program's changes applied
    let echoes = 0;
    let echo = null;         // the character waiting for the program's word: {id, node, offset, text, stale}

    // Puts the character in at the program's caret and tells where it went and where the caret is now; null
    // when the caret is not known or one is still waiting.
    function echoed(text) {
        if (echo || !programCaret || programCaret.node.nodeType !== Node.TEXT_NODE ||
            !programCaret.node.isConnected || programCaret.offset > programCaret.node.length) {
            return null;
        }
        const {node, offset} = programCaret;
        programCaret = null;
        node.insertData(offset, text);
        shiftMarks(node, offset, 0, text.length);
        echo = {id: ++echoes, node: node, offset: offset, text: text, stale: false};
        const rect = caretRect(node, offset + text.length);
        return {id: echo.id, path: pathOf(node), offset: offset, applied: applied,
                rect: rect ? rect : {x: -1, y: -1, height: 0}};
    }

    function settleEcho(change) {
        if (!echo || echo.id !== change.id) {
            return;
        }
        if (change.kept) {
            programCaret = {node: echo.node, offset: echo.offset + echo.text.length};
        } else if (!echo.stale) {
            echo.node.deleteData(echo.offset, echo.text.length);
            shiftMarks(echo.node, echo.offset, echo.text.length, 0);
        }
        echo = null;
    }

    // The picture whose handles the program shows, and where the view draws it now.
    let watched = null;

    function reportWatched(bridge) {
        const box = watched && watched.isConnected ? boxOf(watched) : null;
        bridge.pictureBox(box ? {x: Math.round(box.left), y: Math.round(box.top), width: Math.round(box.width),
                                 height: Math.round(box.height)}
                              : {});
    }

    // What lies at a point, as a click there would report it.
    function reportAt(x, y) {
        const target = elementOf(document.elementFromPoint(x, y));
        return {target: pathOf(target), tag: target ? target.tagName : "", x: x, y: y, button: 0,
                point: pointAt(x, y)};
    }

    // The program's changes, in the order they happened in the document model. A "caret" entry asks for the
    // caret rectangle once the changes before it are in place, a "caretStep" entry where a caret key goes, a
    // "point" entry what lies at a point, a "watch" entry names the picture to report the place of, an "echo"
    // entry settles an echoed key.
    function apply(bridge, changes) {
        applied++;
        programCaret = null;
        marksChanged();
        for (const change of changes) {
            if (change.op === "echo") {
                settleEcho(change);
                continue;
            }
            if (change.op === "watch") {
                watched = change.path ? nodeAt(change.path) : null;
                reportWatched(bridge);
                continue;
            }
            if (change.op === "point") {
                bridge.pointReport(change.id, reportAt(change.x, change.y));
                continue;
            }
            const node = nodeAt(change.path);
            if (change.op === "caret") {
                const rect = caretRect(node, change.offset);
                bridge.caretRect(change.id, rect ? rect : {x: -1, y: -1, height: 0});
                if (change.typing && node) {
                    programCaret = {node: node, offset: change.offset};
                }
                continue;
            }
            if (change.op === "caretStep") {
                const step = node ? caretStep(node, change.offset, change.move, change.column) : null;
                bridge.caretStep(change.id, step ? step : {path: [], offset: -1});
                continue;
            }
            if (!node) {
                continue;
            }
            switch (change.op) {
            case "marks":
                setMarks(node, change.ranges);
                break;
            case "insert": {
                const before = node.childNodes[change.index] || null;
                const fragment = document.createDocumentFragment();
                for (const shape of change.nodes) {
                    fragment.appendChild(build(shape));
                }
                node.insertBefore(fragment, before);
                break;
            }
            case "remove":
                if (node.childNodes[change.index]) {
                    node.removeChild(node.childNodes[change.index]);
                }
                break;
            case "text":
                // The program's text holds or drops a waiting echo: taking it back would cut its own.
                if (echo && echo.node === node) {
                    echo.stale = true;
                }
                replaceText(node, change.data);
                break;
            case "attribute":
                if (change.value === null) {
                    node.removeAttribute(change.name);
                } else {
                    node.setAttribute(change.name, change.value);
                }
                break;
            }
        }
    }

    function select(anchorPath, anchorOffset, focusPath, focusOffset) {
        const selection = window.getSelection();
        const anchor = nodeAt(anchorPath);
        const focus = nodeAt(focusPath);
        if (!anchor || !focus) {
            selection.removeAllRanges();
            return;
        }
        try {
            selection.setBaseAndExtent(anchor, anchorOffset, focus, focusOffset);
        } catch (e) {
            selection.removeAllRanges();
        }
    }

    // The character that the desktop's keyboard layout produced for a key; "" for keys that produce none,
    // whose key value is a name ("Enter", "ArrowLeft", "Dead").
    function characterOf(event) {
        const key = event.key || "";
        return Array.from(key).length === 1 && key >= " " && key !== "\x7f" ? key : "";
    }

    // The modifiers that make a key a command: "ctrl" for Ctrl alone, "other" with Alt or Meta. AltGr makes
    // characters, not commands.
    function chordOf(event) {
        const altGr = event.getModifierState("AltGraph");
        if (event.metaKey || (event.altKey && !altGr)) {
            return "other";
        }
        return event.ctrlKey && !altGr ? "ctrl" : "";
    }

    // The faces of the font boxes that the system has no metric twin for, shown by their free look-alikes. Only
    // the view uses them; the page keeps the names it was given.
    const lookAlikes = [
        ["Comic Sans MS", "Comic Neue Regular", "Comic Neue Bold"],
        ["Verdana", "DejaVu Sans", "DejaVu Sans Bold"],
        ["Tahoma", "DejaVu Sans", "DejaVu Sans Bold"],
    ];

    function showLookAlikes() {
        for (const [face, regular, bold] of lookAlikes) {
            document.fonts.add(new FontFace(face, `local("${regular}")`, {weight: "normal"}));
            document.fonts.add(new FontFace(face, `local("${bold}")`, {weight: "bold"}));
        }
    }

    function connect(bridge) {
        const options = {capture: true};
        document.addEventListener("mousedown", (e) => {
            programCaret = null;
            bridge.mouseDown(report(e));
        }, options);
        document.addEventListener("mouseup", (e) => {
            const release = report(e);
            // The word under a right-click is the one its menu offers to mend.
            if (e.button === 2) {
                release.point = pointAt(e.clientX, e.clientY);
            }
            bridge.mouseUp(release);
        }, options);
        document.addEventListener("click", (e) => {
            e.preventDefault();
            const click = report(e);
            click.point = pointAt(e.clientX, e.clientY);
            click.selection = textSelection();
            bridge.click(click);
        }, options);
        document.addEventListener("dblclick", (e) => {
            e.preventDefault();
            bridge.doubleClick(report(e));
        }, options);
        document.addEventListener("contextmenu", (e) => e.preventDefault(), options);
        document.addEventListener("mouseover", (e) => {
            const element = elementOf(e.target);
            bridge.hover(element.tagName, pathOf(element));
        }, options);
        document.addEventListener("mouseout", () => bridge.hover("", []), options);
        // Each key-down types, an auto-repeated one again, in the order pressed; a release types nothing, so the
        // release of the Enter that closed a dialog cannot type either.
        document.addEventListener("keydown", (e) => {
            const key = {keyCode: e.keyCode, shift: e.shiftKey, chord: chordOf(e), text: characterOf(e)};
            // Space and the caret keys move the caret or type; the engine must not scroll the page with them too.
            if (key.chord !== "other" && [32, 33, 34, 35, 36, 37, 38, 39, 40].includes(key.keyCode)) {
                e.preventDefault();
            }
            // Tab would take the keyboard out of the page to the next control of the window.
            if (key.keyCode === 9) {
                e.preventDefault();
            }
            const echo = key.chord === "" && key.text !== "" && !e.isComposing ? echoed(key.text) : null;
            if (echo) {
                key.echo = echo;
            } else {
                // The key may move the caret; the program tells where it went.
                programCaret = null;
            }
            bridge.keyDown(key);
        }, options);
        // How many of the program's selections were made, so that it can tell a report that crossed its next.
        let selects = 0;
        document.addEventListener("selectionchange", () => {
            const s = window.getSelection();
            if (!s.anchorNode) {
                bridge.selectionChanged(selects, [], -1, [], -1);
                return;
            }
            bridge.selectionChanged(selects, pathOf(s.anchorNode), s.anchorOffset, pathOf(s.focusNode),
                                    s.focusOffset);
        });

        // The handles follow their picture as the page scrolls, the window changes size and pictures load.
        for (const [target, type] of [[window, "scroll"], [window, "resize"], [document, "load"]]) {
            target.addEventListener(type, () => {
                if (watched) {
                    reportWatched(bridge);
                }
                marksChanged();
            }, options);
        }
        markBridge = bridge;
        bridge.changesReady.connect((changes) => apply(bridge, JSON.parse(changes)));
        bridge.selectRequested.connect((made, anchorPath, anchorOffset, focusPath, focusOffset) => {
            selects = made;
            programCaret = null;
            select(anchorPath, anchorOffset, focusPath, focusOffset);
        });
        bridge.caretRectRequested.connect((id, path, offset) => {
            const rect = caretRect(nodeAt(path), offset);
            bridge.caretRect(id, rect ? rect : {x: -1, y: -1, height: 0});
        });
        bridge.ready();
    }

    showLookAlikes();
    new QWebChannel(qt.webChannelTransport, (channel) => connect(channel.objects.bridge));
})();
