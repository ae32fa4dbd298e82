// The web crossword player (resources/web/player.html) driven in headless
// Chromium: on the hand-made crosswords in fixtures/ always, and on pages the
// program wrote when they are given.
//
//   node player.test.mjs [--out DIR] [--html NAME.html]...
//
// --out is where the screenshots (and the fixture pages) go; without it a
// temporary folder is used. Each --html page is checked against the .los and
// .led files inside it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { embed, embeddedData } from './embed.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const playerPath = resolve(here, '../../resources/web/player.html');
const fixtures = join(here, 'fixtures');

function parseArgs(argv) {
    const options = { out: null, pages: [] };
    for (let i = 0; i < argv.length; i++) {
        if (argv[i] === '--out')
            options.out = argv[++i];
        else if (argv[i] === '--html')
            options.pages.push(resolve(argv[++i]));
        else
            throw new Error(`unknown argument ${argv[i]}; usage: player.test.mjs [--out DIR] [--html PAGE]...`);
    }
    return options;
}

const options = parseArgs(process.argv.slice(2));
const outDir = resolve(options.out ?? mkdtempSync(join(tmpdir(), 'vorkel-web-')));
mkdirSync(outDir, { recursive: true });

// Debian's chromium on a machine without network: these flags keep it from
// trying to reach anything or to set up a sandbox it may not have.
const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update', '--disable-sync'];
let browser;
before(async () => {
    browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
});
after(async () => {
    await browser?.close();
});

// ------------------------------------------------------------------ helpers

// The files read the way the format describes them, independently of the player.
function solutionRows(los) {
    const lines = los.toString('latin1').split('\r\n');
    assert.equal(lines.pop(), '', 'the solution file ends with CR LF');
    assert.deepEqual(lines.slice(-4), [' ', ' ', ' ', ' ']);
    return lines.slice(0, -4).map(line => [...Buffer.from(line, 'latin1')].map(byte =>
        byte === 0x20 ? null : byte === 0 ? '' : new TextDecoder('windows-1252').decode(Uint8Array.of(byte))));
}

function kindsOf(rows) {
    return rows.map(row => row.map(letter => (letter === null ? 'clue' : 'letter')));
}

// The clue texts of a clue file, without the drawing program's marks (arrows
// and rules, standing alone between spaces).
function clueLines(led) {
    const lines = new TextDecoder('windows-1252').decode(led).split('\r\n');
    return lines.filter(line => line !== 'vandrette ord' && line !== 'lodrette ord')
                .map(line => line.trim())
                .filter(line => line !== '' && !/^\?{4,5} \d+ [-|]$/.test(line))
                .map(line => line.split(' ').filter(word => !/^[_^~<>#!@[\]{}½¤£]+$/.test(word)).join(' '));
}

function wordsOf(rows) {
    const words = [];
    const height = rows.length;
    const width = rows[0].length;
    const scan = (count, length, at) => {
        for (let a = 0; a < count; a++) {
            let run = [];
            for (let b = 0; b <= length; b++) {
                const cell = b < length ? at(a, b) : null;
                if (cell && rows[cell[1]][cell[0]] !== null) {
                    run.push(cell);
                } else {
                    if (run.length >= 2)
                        words.push(run);
                    run = [];
                }
            }
        }
    };
    scan(height, width, (row, col) => [col, row]);
    scan(width, height, (col, row) => [col, row]);
    return words;
}

async function open(url) {
    const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
    const page = await context.newPage();
    const errors = [];
    const requests = [];
    page.on('pageerror', err => errors.push(err.message));
    page.on('console', msg => { if (msg.type() === 'error') errors.push(msg.text()); });
    page.on('request', request => requests.push(request.url()));
    await page.goto(url);
    await page.waitForSelector('body:not([data-state="loading"])');
    return {
        page, errors, requests,
        close: () => context.close(),
    };
}

const cell = (col, row) => `#grid [data-col="${col}"][data-row="${row}"]`;

// The grid as the page shows it: kind of each cell by row and column.
async function shownKinds(page) {
    return page.$$eval('#grid [data-kind]', els => {
        const rows = [];
        for (const el of els) {
            const row = +el.dataset.row;
            (rows[row] ??= [])[+el.dataset.col] = el.dataset.kind;
        }
        return rows;
    });
}

async function shownClueTexts(page) {
    return page.$$eval('#grid [data-kind="clue"]', els => Object.fromEntries(els.map(el =>
        [`${el.dataset.col},${el.dataset.row}`, [...el.querySelectorAll('.clue-text .words')].map(t => t.textContent)])));
}

async function entries(page) {
    return page.$$eval('#grid [data-kind]', els => {
        const rows = [];
        for (const el of els)
            (rows[+el.dataset.row] ??= [])[+el.dataset.col] = el.dataset.kind === 'clue' ? null : el.textContent;
        return rows;
    });
}

async function cellsWithClass(page, name) {
    return page.$$eval(`#grid .cell.${name}`, els => els.map(el => [+el.dataset.col, +el.dataset.row]));
}

const statusOf = page => page.textContent('#status');

// Presses keys one by one; the Danish letters are sent as a Danish keyboard
// sends them (a key event with the letter), which the US layout Playwright
// knows cannot.
async function press(page, keys) {
    for (const key of keys) {
        if (/^[æøåÆØÅ]$/.test(key)) {
            const cdp = await page.context().newCDPSession(page);
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
            await cdp.detach();
        } else {
            await page.keyboard.press(key);
        }
    }
}

function assertPng(path) {
    const bytes = readFileSync(path);
    assert.deepEqual([...bytes.subarray(1, 4)], [...Buffer.from('PNG')], `${path} is a PNG`);
    assert.ok(statSync(path).size > 2000, `${path} has a picture in it`);
}

// The fixture pages, built the way the program builds them.
function writeFixturePage(name) {
    const html = embed(readFileSync(playerPath, 'utf8'), name,
                       readFileSync(join(fixtures, `${name}.los`)), readFileSync(join(fixtures, `${name}.led`)));
    const path = join(outDir, `${name}.html`);
    writeFileSync(path, html);
    return pathToFileURL(path).href;
}

// ------------------------------------------------------------------- fixtures

// mini, 4 x 3:   # Å R E
//                ∅ N # J      (∅: a letter cell without a letter)
//                A D L E
const MINI_KINDS = [['clue', 'letter', 'letter', 'letter'],
                    ['letter', 'letter', 'clue', 'letter'],
                    ['letter', 'letter', 'letter', 'letter']];
const MINI_WORD_COUNT = 6; // ÅRE ∅N ADLE ∅A ÅND EJE

describe('a page with the crossword inside it, opened from disk', () => {
    let url;
    let session;
    before(() => { url = writeFixturePage('mini'); });
    after(async () => { await session?.close(); });

    async function fresh() {
        await session?.close();
        session = await open(url);
        return session.page;
    }

    test('shows the grid, the clue texts and the title without fetching anything', async () => {
        const page = await fresh();
        assert.equal(await page.title(), 'Krydsord – mini');
        assert.deepEqual(await shownKinds(page), MINI_KINDS);
        assert.deepEqual(await shownClueTexts(page), { '0,0': ['SJÆL', 'TAL'], '2,1': [] });
        assert.equal(await statusOf(page), `0 af ${MINI_WORD_COUNT} ord løst`);
        assert.deepEqual(session.requests, [url]);
        assert.deepEqual(session.errors, []);
    });

    test('a word typed right is solved and counted, the crossing word not yet', async () => {
        const page = await fresh();
        await page.click(cell(1, 0));
        await press(page, ['å', 'r', 'e']);
        assert.deepEqual((await entries(page))[0], [null, 'Å', 'R', 'E']);
        assert.deepEqual(await cellsWithClass(page, 'solved'), [[1, 0], [2, 0], [3, 0]]);
        assert.equal(await statusOf(page), `1 af ${MINI_WORD_COUNT} ord løst`);

        // A second click on the selected cell turns the typing downwards.
        await page.click(cell(1, 0));
        await page.click(cell(1, 0));
        await press(page, ['Å', 'N', 'D']);
        assert.deepEqual((await entries(page)).map(row => row[1]), ['Å', 'N', 'D']);
        assert.deepEqual(await cellsWithClass(page, 'solved'), [[1, 0], [2, 0], [3, 0], [1, 1], [1, 2]]);
        assert.equal(await statusOf(page), `2 af ${MINI_WORD_COUNT} ord løst`);
        assert.deepEqual(session.errors, []);
    });

    test('Tjek marks the wrong letters only, and never a cell without a letter', async () => {
        const page = await fresh();
        await page.click(cell(0, 1));
        await press(page, ['q', 'n']);        // any letter is right where the solution has none
        await page.click(cell(0, 2));
        await press(page, ['a', 'd', 'x', 'e']);
        await page.click('#check');
        assert.deepEqual(await cellsWithClass(page, 'wrong'), [[2, 2]]);
        assert.match(await page.textContent('#note'), /^1 forkert bogstav/);
        assert.equal(await statusOf(page), `2 af ${MINI_WORD_COUNT} ord løst`); // ∅N and ∅A

        await page.click(cell(2, 2));
        await press(page, ['l']);
        assert.deepEqual(await cellsWithClass(page, 'wrong'), []);
        assert.equal(await statusOf(page), `3 af ${MINI_WORD_COUNT} ord løst`);
        await page.click('#check');
        assert.equal(await page.textContent('#note'), 'Ingen forkerte bogstaver.');
        assert.deepEqual(session.errors, []);
    });

    test('arrow keys, backspace and the word being edited', async () => {
        const page = await fresh();
        await page.click(cell(0, 2));
        await press(page, ['a', 'd', 'l', 'e']);
        const steps = [
            // key, selected cell, cells of the word being edited, row 2 afterwards
            ['Backspace', [2, 2], [[0, 2], [1, 2], [2, 2], [3, 2]], ['A', 'D', 'L', '']],
            ['Backspace', [1, 2], [[0, 2], [1, 2], [2, 2], [3, 2]], ['A', 'D', '', '']],
            ['Delete', [1, 2], [[0, 2], [1, 2], [2, 2], [3, 2]], ['A', '', '', '']],
            ['Backspace', [0, 2], [[0, 2], [1, 2], [2, 2], [3, 2]], ['', '', '', '']], // from an empty cell
            ['ArrowRight', [1, 2], [[0, 2], [1, 2], [2, 2], [3, 2]]],
            ['ArrowUp', [1, 1], [[1, 0], [1, 1], [1, 2]]],
            ['ArrowUp', [1, 0], [[1, 0], [1, 1], [1, 2]]],
            ['ArrowUp', [1, 0], [[1, 0], [1, 1], [1, 2]]],
            ['ArrowRight', [2, 0], [[1, 0], [2, 0], [3, 0]]],
            ['ArrowDown', [2, 2], [[0, 2], [1, 2], [2, 2], [3, 2]]], // over the clue cell; no word down
            ['ArrowLeft', [1, 2], [[0, 2], [1, 2], [2, 2], [3, 2]]],
        ];
        for (const [key, selected, word, row2] of steps) {
            await press(page, [key]);
            assert.deepEqual(await cellsWithClass(page, 'selected'), [selected], `selected after ${key}`);
            assert.deepEqual((await cellsWithClass(page, 'in-word')).sort(), word.sort(), `word after ${key}`);
            if (row2)
                assert.deepEqual((await entries(page))[2], row2, `row 2 after ${key}`);
        }
        assert.deepEqual(session.errors, []);
    });

    test('letters from an on-screen keyboard arrive through the hidden input', async () => {
        const page = await fresh();
        await page.click(cell(1, 0));
        await page.keyboard.insertText('å');
        await page.keyboard.insertText('r');
        assert.deepEqual((await entries(page))[0], [null, 'Å', 'R', '']);
        // Such keyboards report backspace only as the input losing a character.
        await page.evaluate(() => {
            const keys = document.getElementById('keys');
            keys.value = '';
            keys.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
        });
        assert.deepEqual((await entries(page))[0], [null, 'Å', '', '']);
        assert.deepEqual(session.errors, []);
    });

    test('Vis løsning fills in the solution, Ryd empties the grid', async () => {
        const page = await fresh();
        await page.click('#reveal');
        const solution = solutionRows(readFileSync(join(fixtures, 'mini.los')));
        assert.deepEqual(await entries(page), solution);
        // The two words through the cell without a letter stay open.
        assert.equal(await statusOf(page), `4 af ${MINI_WORD_COUNT} ord løst`);
        await page.click(cell(0, 1));
        await press(page, ['q']);
        assert.equal(await statusOf(page), `${MINI_WORD_COUNT} af ${MINI_WORD_COUNT} ord løst`);

        await page.click('#clear');
        assert.deepEqual(await entries(page), solution.map(row => row.map(l => (l === null ? null : ''))));
        assert.equal(await statusOf(page), `0 af ${MINI_WORD_COUNT} ord løst`);

        // Solved without help, the crossword is cheered.
        for (const [[col, row], keys] of [[[1, 0], 'åre'], [[0, 1], 'qn'], [[0, 2], 'adle'], [[3, 1], 'j']]) {
            await page.click(cell(col, row));
            await press(page, [...keys]);
        }
        assert.equal(await statusOf(page), `${MINI_WORD_COUNT} af ${MINI_WORD_COUNT} ord løst – tillykke!`);
        assert.deepEqual(session.errors, []);
    });

    test('a screenshot is saved', async () => {
        const page = await fresh();
        await page.click(cell(0, 2));
        await press(page, ['a', 'd', 'l', 'e']);
        await page.click(cell(1, 0));
        await press(page, ['å', 'x']);
        await page.click('#check');
        await page.click(cell(1, 0));
        const path = join(outDir, 'mini.png');
        await page.screenshot({ path, fullPage: true });
        assertPng(path);
    });
});

describe('clue texts', () => {
    let session;
    after(async () => { await session?.close(); });

    test('each clue cell shows the texts that came from it, once, in order', async () => {
        session = await open(writeFixturePage('pile'));
        const { page } = session;
        assert.deepEqual(await shownClueTexts(page), {
            '0,0': [],
            '1,0': ['FLYDER PÅ VANDET'], // the down text of two numbered cells
            '0,1': ['DYR'],
            '3,1': ['HØJ', 'LYD – TONE'],  // "HØJ ]" and "LYD – TONE [": arrows
            '0,2': ['SPIL', 'ÆBLE'],        // "SPIL __": a rule, not shown
            '2,2': ['DYR'],              // same text as another cell's: shown in both
            '4,3': [],
        });
        const arrows = await page.$$eval('#grid .arrow', els => els.map(el =>
            [+el.closest('.cell').dataset.col, +el.closest('.cell').dataset.row, el.textContent]));
        assert.deepEqual(arrows, [[3, 1, '→'], [3, 1, '↓']]);
        // The text of the word being edited is shown above the grid.
        const bar = [
            // clicked cell (twice in a row turns the direction), bar, clue cell
            [[1, 1], 'Vandret: DYR', [0, 1]],
            [[1, 1], 'Lodret: FLYDER PÅ VANDET', [1, 0]],
            [[3, 2], 'Lodret: LYD – TONE', [3, 1]],
            [[3, 2], 'Vandret: DYR', [2, 2]],
            [[2, 0], 'Vandret', null],
            [[2, 0], 'Lodret: FLYDER PÅ VANDET', [1, 0]],
            [[4, 2], 'Lodret', null],
            [[3, 0], 'Vandret', null],           // no word down there
        ];
        for (const [[col, row], text, source] of bar) {
            await page.click(cell(col, row));
            assert.equal(await page.textContent('#clue'), text, `clue of ${col},${row}`);
            assert.deepEqual(await cellsWithClass(page, 'active-clue'), source ? [source] : []);
        }
        const overflowing = await page.$$eval('#grid .clue-texts', boxes => boxes
            .filter(box => box.scrollHeight > box.clientHeight + 1 || box.scrollWidth > box.clientWidth + 1)
            .map(box => box.textContent));
        assert.deepEqual(overflowing, []);
        const path = join(outDir, 'pile.png');
        await page.screenshot({ path, fullPage: true });
        assertPng(path);
        assert.deepEqual(session.errors, []);
    });

    test('a top-row word takes the clue whose arrow points along it', async () => {
        // 3 x 1: a clue "GÅ" with an arrow to the right, then A B. The lists
        // give the clue as the down text of A, as they do for every clue
        // left of a top-row cell; only the arrow tells it is the across clue.
        const crlf = lines => Buffer.from(lines.map(line => line + '\r\n').join(''), 'latin1');
        const los = crlf([' AB', ' ', ' ', ' ', ' ']);
        const led = crlf(['vandrette ord', '????? 1 -', '', ' ', 'lodrette ord', 'G\u00c5 ]', '????? 2 |',
                          ' ', ' ', ' ', ' ']);
        const path = join(outDir, 'pil.html');
        writeFileSync(path, embed(readFileSync(playerPath, 'utf8'), 'pil', los, led));
        const arrowSession = await open(pathToFileURL(path).href);
        try {
            await arrowSession.page.click(cell(1, 0));
            assert.equal(await arrowSession.page.textContent('#clue'), 'Vandret: GÅ');
            assert.deepEqual(await cellsWithClass(arrowSession.page, 'active-clue'), [[0, 0]]);
        } finally {
            await arrowSession.close();
        }
    });
});

describe('served from a web server', () => {
    let server;
    let root;
    let base;
    const requested = [];

    before(async () => {
        root = mkdtempSync(join(tmpdir(), 'vorkel-web-served-'));
        copyFileSync(playerPath, join(root, 'player.html'));
        copyFileSync(join(fixtures, 'mini.los'), join(root, 'mini.los'));
        copyFileSync(join(fixtures, 'mini.led'), join(root, 'mini.led'));
        const types = { '.html': 'text/html; charset=utf-8' };
        server = createServer((request, response) => {
            const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
            requested.push(request.url);
            if (path === '/favicon.ico') {
                response.writeHead(204);
                response.end();
                return;
            }
            try {
                const body = readFileSync(join(root, basename(path)));
                response.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' });
                response.end(body);
            } catch {
                response.writeHead(404);
                response.end();
            }
        });
        await new Promise(done => server.listen(0, '127.0.0.1', done));
        base = `http://127.0.0.1:${server.address().port}/`;
    });
    after(async () => {
        await new Promise(done => server?.close(done));
        rmSync(root, { recursive: true, force: true });
    });

    test('fetches NAME.los and NAME.led beside it, and nothing else', async () => {
        requested.length = 0;
        const session = await open(`${base}player.html?model=mini`);
        try {
            assert.equal(await session.page.title(), 'Krydsord – mini');
            assert.deepEqual(await shownKinds(session.page), MINI_KINDS);
            assert.deepEqual((await shownClueTexts(session.page))['0,0'], ['SJÆL', 'TAL']);
            assert.deepEqual(requested.filter(url => url !== '/favicon.ico').sort(),
                             ['/mini.led', '/mini.los', '/player.html?model=mini']);
            assert.deepEqual(session.errors, []);
        } finally {
            await session.close();
        }
    });

    test('says what to do when there is no crossword to show', async () => {
        const cases = [
            [`${base}player.html`, /player\.html\?model=NAVN/],
            [`${base}player.html?model=findes-ikke`, /findes-ikke\.los/],
            [pathToFileURL(playerPath).href, /player\.html\?model=NAVN/],
            [`${pathToFileURL(playerPath).href}?model=mini`, /webserver/],
        ];
        for (const [url, message] of cases) {
            const session = await open(url);
            try {
                assert.equal(await session.page.getAttribute('body', 'data-state'), 'message', url);
                assert.match(await session.page.textContent('#message'), message, url);
                assert.equal(await session.page.locator('#grid [data-kind]').count(), 0, url);
                assert.equal(await session.page.isVisible('#controls'), false, url);
            } finally {
                await session.close();
            }
        }
    });
});

// Pages written by the program: checked against the files inside them.
for (const pagePath of options.pages) {
    describe(`the page ${basename(pagePath)}`, () => {
        let data;
        let rows;
        let session;
        before(async () => {
            data = embeddedData(readFileSync(pagePath, 'utf8'));
            assert.ok(data, 'the page holds a crossword');
            rows = solutionRows(data.los);
            session = await open(pathToFileURL(pagePath).href);
        });
        after(async () => { await session?.close(); });

        test('shows the grid and every clue text of the clue file', async () => {
            const { page } = session;
            assert.equal(await page.title(), `Krydsord – ${data.model}`);
            assert.deepEqual(await shownKinds(page), kindsOf(rows));
            const shown = Object.values(await shownClueTexts(page)).flat();
            assert.deepEqual([...new Set(shown)].sort(), [...new Set(clueLines(data.led))].sort());
            const overflowing = await page.$$eval('#grid .clue-texts', boxes => boxes
                .filter(box => box.scrollHeight > box.clientHeight + 1 || box.scrollWidth > box.clientWidth + 1)
                .map(box => box.textContent));
            assert.deepEqual(overflowing, []);
            assert.deepEqual(session.requests, [pathToFileURL(pagePath).href]);
        });

        test('shows its solution, and solves a word typed in', async () => {
            const { page } = session;
            const words = wordsOf(rows);
            await page.click('#reveal');
            assert.deepEqual(await entries(page), rows);
            await page.click('#clear');
            assert.equal(await statusOf(page), `0 af ${words.length} ord løst`);

            const word = words.find(cells => cells[0][1] === cells[1][1] &&
                                             cells.every(([col, row]) => /^[A-ZÆØÅ]$/.test(rows[row][col])));
            assert.ok(word, 'the crossword has an across word of letters one can type');
            const [col, row] = word[0];
            await page.click(cell(col, row));
            await press(page, word.map(([c, r]) => rows[r][c].toLowerCase()));
            assert.deepEqual(await cellsWithClass(page, 'solved'), word);
            assert.equal(await statusOf(page), `1 af ${words.length} ord løst`);

            const path = join(outDir, `${data.model}.png`);
            await page.screenshot({ path, fullPage: true });
            assertPng(path);
            assert.deepEqual(session.errors, []);
        });
    });
}

process.on('exit', () => console.log(`screenshots in ${outDir}`));
