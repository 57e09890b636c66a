// A second visit to the web build in Chromium comes from the browser's cache: the page (no-cache)
// is only revalidated, and not one byte of the program (presentation.HASH.js and .wasm, kept a year
// as their names carry their content's hash) crosses the network again. Served by tools/serve-web.
//
// Usage: node cache_test.js SITE_FOLDER
'use strict';
const { serve } = require('../../../tools/serve-web');
const b = require('./browser');

const [site] = process.argv.slice(2);

// Opens the page in a new tab of the browser and waits until the program is ready; resolves to
// what reached the server meanwhile ([path, status]) and the page's resource timings of the program.
async function visit(context, url, served) {
  served.length = 0;
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(url);
  await b.waitFor('the program never became ready', 60, () => b.evaluate(cdp, 'showState.ready'));
  const program = await b.evaluate(cdp, `performance.getEntriesByType('resource')
    .filter((e) => /\\/presentation\\.[0-9a-f]{12}\\.(js|wasm)$/.test(e.name))
    .map((e) => ({ name: e.name, transferSize: e.transferSize, decodedBodySize: e.decodedBodySize }))`);
  await page.close();
  return { requests: [...served], program };
}

async function main() {
  const server = await serve(site, 0);
  const served = [];
  server.on('request', (request, response) => {
    response.on('finish', () => served.push([request.url, response.statusCode]));
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const { browser, page } = await b.openBrowser();
  try {
    await page.close();
    const context = browser.contexts()[0];
    const first = await visit(context, url, served);
    const fetched = first.requests.filter(([name, status]) => /^\/presentation\./.test(name) && status === 200);
    if (fetched.length !== 2) throw new Error(`first visit: the program was not fetched: ${JSON.stringify(first)}`);

    const second = await visit(context, url, served);
    const program = second.requests.filter(([name]) => /^\/presentation\./.test(name));
    const index = second.requests.find(([name]) => name === '/');
    const fromCache = second.program.length === 2 &&
      second.program.every((e) => e.transferSize === 0 && e.decodedBodySize > 0);
    if (program.length || !index || index[1] !== 304 || !fromCache) {
      throw new Error(`second visit not from the cache: ${JSON.stringify(second)}`);
    }
    console.log(`second visit: the page revalidated (304), the program from the cache; first visit ${JSON.stringify(first.requests)}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
