// Opens the account mails' pages in headless Chromium as a player would: the activation link,
// then the reset form, filled and sent. Prints one line per page: "<page> <message>", and
// leaves a screenshot of each in the output folder.
// node account-pages.cjs ACTIVATION_URL RESET_URL NEW_PASSWORD OUT_DIR
const puppeteer = require('puppeteer-core');
const path = require('path');

async function main() {
  const [activation, reset, password, out] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 540, height: 720});
    await page.goto(activation, {waitUntil: 'load'});
    console.log('activation ' + await page.$eval('#message', (e) => e.textContent));
    await page.screenshot({path: path.join(out, 'activation.png')});
    await page.goto(reset, {waitUntil: 'load'});
    await page.screenshot({path: path.join(out, 'reset-form.png')});
    await page.type('#password', password);
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.click('#send')]);
    console.log('reset ' + await page.$eval('#message', (e) => e.textContent));
    await page.screenshot({path: path.join(out, 'reset-done.png')});
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.log('error ' + error.message);
  process.exit(1);
});
