// Builds NAME.html from the player and a NAME.los/NAME.led pair the way the
// program does: the empty data element is replaced by one holding the model
// name and both files in base64.
//   node embed.mjs PLAYER.html NAME.los NAME.led OUT.html
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { fileURLToPath } from 'node:url';

export const EMPTY_DATA_ELEMENT = '<script id="tavlix-crossword" type="application/json">null</script>';

export function embed(playerHtml, model, los, led) {
    const parts = playerHtml.split(EMPTY_DATA_ELEMENT);
    if (parts.length !== 2)
        throw new Error(`the player must hold the empty data element once, not ${parts.length - 1} times`);
    // '<' is escaped like the program does, so the name cannot end the element.
    const json = JSON.stringify({
        model,
        los: Buffer.from(los).toString('base64'),
        led: Buffer.from(led).toString('base64'),
    }).replace(/[<>&]/g, ch => '\\u' + ch.charCodeAt(0).toString(16).padStart(4, '0'));
    return parts[0] + '<script id="tavlix-crossword" type="application/json">' + json + '</script>' + parts[1];
}

// The data element of a page written by the program, decoded.
export function embeddedData(html) {
    const match = /<script id="tavlix-crossword" type="application\/json">([\s\S]*?)<\/script>/.exec(html);
    if (!match)
        throw new Error('no data element in the page');
    const data = JSON.parse(match[1]);
    if (!data)
        return null;
    return { model: data.model, los: Buffer.from(data.los, 'base64'), led: Buffer.from(data.led, 'base64') };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
    const [player, los, led, out] = process.argv.slice(2);
    if (!out) {
        console.error('usage: node embed.mjs PLAYER.html NAME.los NAME.led OUT.html');
        process.exit(2);
    }
    const model = basename(los).replace(/\.los$/i, '');
    writeFileSync(out, embed(readFileSync(player, 'utf8'), model, readFileSync(los), readFileSync(led)));
}
